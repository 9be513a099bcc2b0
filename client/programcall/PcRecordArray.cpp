#include "client/programcall/PcRecordArray.h"

#include <new>

#include "client/programcall/PcRegisteredFormat.h"

PcRecordArray::PcRecordArray(std::shared_ptr<const programcall::FormatLayout> layout, WORD count)
    : PcRecordBase(std::move(layout), count) {}

PcRecordArray::~PcRecordArray() = default;

int PcRecordArray::size(WORD first, WORD count) {
  const std::uint32_t total = std::uint32_t{first} + count;
  if (total > kMaximumElements) return 1;
  try {
    resizeElements(total);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

PcRecordArray* PcRecordArray::selectElement(WORD index) {
  if (index >= elementCount() && index >= receivedCount()) return nullptr;
  select(index);
  return this;
}

DWORD PcRecordArray::bufferSize() const {
  const std::uint32_t entryBytes =
      layout().maxEntryLength() != 0
          ? layout().maxEntryLength()
          : layout().FixedSize(hostRelease_.value_or(programcall::kEveryRelease));
  return elementCount() * entryBytes;
}

PcRecordArray* PcCreateRecordArray(const PcFormatObject& format, WORD count) {
  if (format.registered == nullptr) return nullptr;
  try {
    return new PcRecordArray(format.registered->layout(), count);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

int PcSizeRecordArray(PcRecordArray* array, WORD first, WORD count) {
  return array != nullptr ? array->size(first, count) : 1;
}

PcRecordArray* PcSelectElement(PcRecordArray* array, WORD index) {
  return array != nullptr ? array->selectElement(index) : nullptr;
}

DWORD PcArrayBufferSize(const PcRecordArray* array) {
  return array != nullptr ? array->bufferSize() : 0;
}
