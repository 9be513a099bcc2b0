/*
 * Builds records over a format's compiled layout and turns the two expected failures, no
 * registration and no memory, into null plus the thread's latest failure.
 */
#include "client/programcall/PcParameterRecord.h"

#include <new>

#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcRegisteredFormat.h"

PcParameterRecord::PcParameterRecord(std::shared_ptr<const programcall::FormatLayout> layout)
    : PcRecordBase(std::move(layout), 1) {}

PcParameterRecord::~PcParameterRecord() = default;

PcParameterRecord* PcCreateRecord(const PcFormatObject& format) {
  if (format.registered == nullptr) {
    programcall::NoteFailure(PC_FAILURE_REQUEST, "A record of an unregistered format was asked for.");
    return nullptr;
  }
  try {
    // The record is given the shared layout, not the format object.
    return new PcParameterRecord(format.registered->layout());
  } catch (const std::bad_alloc&) {
    programcall::NoteFailure(PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot make a record.");
    return nullptr;
  }
}
