#include "client/programcall/PcParameterRecord.h"

#include <new>

#include "client/programcall/PcRegisteredFormat.h"

PcParameterRecord::PcParameterRecord(std::shared_ptr<const programcall::FormatLayout> layout)
    : PcRecordBase(std::move(layout), 1) {}

PcParameterRecord::~PcParameterRecord() = default;

PcParameterRecord* PcCreateRecord(const PcFormatObject& format) {
  if (format.registered == nullptr) return nullptr;
  try {
    return new PcParameterRecord(format.registered->layout());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
