// A bounds-checked reader of the little-endian structures that resource data is made of (.res
// records, string blocks, icon directories, dialog and menu templates). Every read stays inside
// the bytes it was given: a read past the end, or a text without its terminator, puts the reader
// into a failed state in which every later read yields zero or nothing, so a parser reads a
// whole structure and checks ok() once.
//
// Positions and alignment count from the first byte given, which resource data places on a
// DWORD boundary.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/linux/ResourceName.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

class ResourceReader {
 public:
  explicit ResourceReader(std::span<const BYTE> bytes) : bytes_(bytes) {}

  // True while no read has failed.
  bool ok() const { return ok_; }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return ok_ ? bytes_.size() - position_ : 0; }
  bool atEnd() const { return remaining() == 0; }

  BYTE Byte();
  WORD Word();
  DWORD Dword();
  short Short();

  // The next `count` bytes, or an empty span.
  std::span<const BYTE> Bytes(std::size_t count);

  // A NUL-terminated UTF-16 text; the terminator is consumed, not returned.
  ResourceText Text();

  // A name-or-ordinal field: 0x0000 for none, 0xFFFF followed by an ordinal, or a text.
  ResourceName NameOrOrdinal();

  // Moves to the next multiple of `boundary` (a power of two), or fails when that lies past the
  // end. The end itself counts as aligned, so a last structure may lack its padding.
  void AlignTo(std::size_t boundary);

  // Moves to `offset` from the start; fails when it lies past the end.
  void Seek(std::size_t offset);

  // Puts the reader into the failed state: for values that read well but make no sense.
  void Fail() { ok_ = false; }

 private:
  bool Take(std::size_t count);

  std::span<const BYTE> bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace win32
