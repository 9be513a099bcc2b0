/*
 * Counts are compared with the 65535 limit before they are narrowed, so making or resizing an
 * array refuses a list that is too long instead of wrapping its size. An array starts as a bare
 * count, and selecting an element only moves the position that the inherited field operations read
 * and write. The free functions at the end accept a null array and answer with their failure
 * value, null or zero.
 */
#include "client/programcall/PcRecordArray.h"

#include <new>
#include <string>

#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcRegisteredFormat.h"

namespace {

// Notes a count no array can hold; true when the count fits. Never throws.
bool Countable(std::uint64_t count) {
  if (count <= PcRecordArray::kMaximumElements) return true;
  try {
    programcall::NoteFailure(PC_FAILURE_LIST_TOO_LONG,
                             "A list of " + std::to_string(count) +
                                 " entries does not fit a record array, which holds at most " +
                                 std::to_string(PcRecordArray::kMaximumElements) + ".");
  } catch (const std::bad_alloc&) {
    // Building the message takes memory itself, so when that fails the kind of failure is still
    // noted, with an empty text.
    programcall::NoteFailure(PC_FAILURE_LIST_TOO_LONG, {});
  }
  return false;
}

}  // namespace

PcRecordArray::PcRecordArray(std::shared_ptr<const programcall::FormatLayout> layout,
                             std::uint32_t count)
    : PcRecordBase(std::move(layout), count) {}

PcRecordArray::~PcRecordArray() = default;

int PcRecordArray::size(WORD first, DWORD count) {
  // The sum is made in 64 bits: first 1 with count 4294967295 would wrap to 0 in 32 bits and pass
  // the check.
  const std::uint64_t total = std::uint64_t{first} + count;
  if (!Countable(total)) return 1;
  resizeElements(static_cast<std::uint32_t>(total));
  return 0;
}

PcRecordArray* PcRecordArray::selectElement(WORD index) {
  // Being below either count is enough: sized for 10 with 14 received, index 12 is valid, and with
  // 3 received, index 7 still is.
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

PcRecordArray* PcCreateRecordArray(const PcFormatObject& format, DWORD count) {
  if (format.registered == nullptr) {
    programcall::NoteFailure(PC_FAILURE_REQUEST, "A record array of an unregistered format was asked for.");
    return nullptr;
  }
  if (!Countable(count)) return nullptr;
  try {
    return new PcRecordArray(format.registered->layout(), count);
  } catch (const std::bad_alloc&) {
    programcall::NoteFailure(PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot make a record array.");
    return nullptr;
  }
}

int PcSizeRecordArray(PcRecordArray* array, WORD first, DWORD count) {
  return array != nullptr ? array->size(first, count) : 1;
}

PcRecordArray* PcSelectElement(PcRecordArray* array, WORD index) {
  return array != nullptr ? array->selectElement(index) : nullptr;
}

DWORD PcArrayBufferSize(const PcRecordArray* array) {
  return array != nullptr ? array->bufferSize() : 0;
}
