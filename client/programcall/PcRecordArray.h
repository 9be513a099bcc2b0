// A record array: a run of records of one registered format, positioned on one element at a
// time. As a receiver it takes every entry a program returns within the receiver length: the
// host fills the receiver by bytes, so short entries may outnumber the elements the array was
// sized for, and all of them can be selected. As an input (an extension list) its elements are
// set one by one and sent concatenated.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "client/programcall/PcFormat.h"
#include "client/programcall/PcRecordBase.h"

class PcRecordArray : public PcRecordBase {
 public:
  // The most elements, set or received, an array can address with its 16-bit index.
  static constexpr std::uint32_t kMaximumElements = 0xFFFF;

  PcRecordArray(std::shared_ptr<const programcall::FormatLayout> layout, std::uint32_t count);
  ~PcRecordArray() override;

  // Makes room for first + count elements; 0 on success, non-zero when more than 65535
  // elements are asked for (then the thread's latest failure, PC_FAILURE_LIST_TOO_LONG,
  // names how many). Room is a count: an element takes memory only once a value is set on it,
  // so a receiver costs nothing before the host has written it.
  int size(WORD first, DWORD count);

  // Positions the array on an element (one sized for, or one received); null, leaving the
  // position, when there is no such element.
  PcRecordArray* selectElement(WORD index);

  // The receiver length in bytes for the elements: element count × the format's maximum entry
  // length, or × its fixed size for a format without one. The fixed size is that of the host
  // release the array was last used with, or, before its first call, of the newest release
  // (every field present), which holds the records of any release.
  DWORD bufferSize() const;

  // Notes the release of the host the array is sent to; the component calls it when encoding.
  void noteHostRelease(std::uint32_t release) { hostRelease_ = release; }

 private:
  std::optional<std::uint32_t> hostRelease_;
};

// Makes an array of count records of a registered format; deleted with delete. Returns null
// when the format is not registered, count is above 65535 or the array cannot be allocated,
// with the reason as the thread's latest failure; never throws. The count is taken whole, so a
// caller's count is refused rather than cut to 16 bits.
PcRecordArray* PcCreateRecordArray(const PcFormatObject& format, DWORD count);

// Prepares the array for count elements from first (first + count in all); 0 on success.
int PcSizeRecordArray(PcRecordArray* array, WORD first, DWORD count);

// Positions the array on an element and returns it; null when array is null or has no such
// element.
PcRecordArray* PcSelectElement(PcRecordArray* array, WORD index);

// The array's receiver length in bytes (PcRecordArray::bufferSize); 0 for a null array.
DWORD PcArrayBufferSize(const PcRecordArray* array);
