/*
 * Decodes little-endian values from a byte span. Reads go through Take, which either advances
 * position_ or clears ok_, and Seek moves under the same rule.
 */
#include "platform/linux/ResourceReader.h"

namespace win32 {

bool ResourceReader::Take(std::size_t count) {
  // position_ never exceeds the size, so the subtraction cannot wrap, whereas position_ + count
  // could for a huge count.
  if (!ok_ || count > bytes_.size() - position_) {
    ok_ = false;
    return false;
  }
  position_ += count;
  return true;
}

BYTE ResourceReader::Byte() { return Take(1) ? bytes_[position_ - 1] : 0; }

WORD ResourceReader::Word() {
  if (!Take(2)) return 0;
  return static_cast<WORD>(bytes_[position_ - 2] | bytes_[position_ - 1] << 8);
}

DWORD ResourceReader::Dword() {
  // Two separate statements fix the read order, low word first.
  DWORD low = Word();
  DWORD high = Word();
  return low | high << 16;
}

short ResourceReader::Short() { return static_cast<short>(Word()); }

std::span<const BYTE> ResourceReader::Bytes(std::size_t count) {
  if (!Take(count)) return {};
  return bytes_.subspan(position_ - count, count);
}

ResourceText ResourceReader::Text() {
  ResourceText text;
  for (WCHAR c = static_cast<WCHAR>(Word()); ok_ && c != 0; c = static_cast<WCHAR>(Word())) {
    text.push_back(c);
  }
  return ok_ ? text : ResourceText();
}

ResourceName ResourceReader::NameOrOrdinal() {
  std::size_t start = position_;
  WORD first = Word();
  if (first == 0x0000) return {};
  if (first == 0xFFFF) return ResourceName::Number(Word());
  // The word just read is the text's first character, so the reader steps back before Text reads
  // it again.
  Seek(start);
  return ResourceName::Named(Text());
}

void ResourceReader::AlignTo(std::size_t boundary) {
  if (ok_ && position_ == bytes_.size()) return;
  // Rounds up: position 5 with boundary 4 gives (5 + 3) & ~3 = 8.
  Seek((position_ + boundary - 1) & ~(boundary - 1));
}

void ResourceReader::Seek(std::size_t offset) {
  if (!ok_ || offset > bytes_.size()) {
    ok_ = false;
    return;
  }
  position_ = offset;
}

}  // namespace win32
