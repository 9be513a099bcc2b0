// What the single-byte and the mixed code page tables look up alike: UTF-16 units read as code
// points, and the from-Unicode index (a two-level table over the BMP, ranges above it) whose
// entries each kind of table reads in its own terms. Standard library only; constant data, so
// safe from any thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace programcall::codepages {

// Code points above the BMP, first to last, that a page writes alike: an entry as in the
// page's BMP blocks.
struct SupplementaryRange {
  char32_t first;
  char32_t last;
  std::uint16_t entry;
};

namespace lookup {

inline constexpr char32_t kFirstSupplementary = 0x10000;
inline constexpr std::size_t kBlockSize = 256;
// The entry of a character the page cannot store, in every from-Unicode index.
inline constexpr std::uint16_t kNoForm = 0xFFFF;

inline bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
inline bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

// The code point at text[at], a surrogate pair as the one it forms, and advances at past it.
// A surrogate without its partner comes back as itself, which no page maps.
inline char32_t NextCodePoint(std::u16string_view text, std::size_t& at) {
  const char16_t unit = text[at++];
  if (IsHighSurrogate(unit) && at < text.size() && IsLowSurrogate(text[at])) {
    const char16_t low = text[at++];
    return kFirstSupplementary + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
           (static_cast<char32_t>(low) - 0xDC00);
  }
  return unit;
}

// The UTF-16 units of a code point, a surrogate pair above the BMP: what NextCodePoint reads
// back as that code point.
inline std::u16string Utf16Of(char32_t codePoint) {
  if (codePoint < kFirstSupplementary) return std::u16string(1, static_cast<char16_t>(codePoint));
  const char32_t offset = codePoint - kFirstSupplementary;
  return {static_cast<char16_t>(0xD800 + (offset >> 10)),
          static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

// The entry of a BMP unit: blockOfHighByte names the block of blocks holding the units of each
// high byte. A damaged table whose index runs past its blocks maps nothing there rather than
// reading on.
template <typename BlockIndex>
std::uint16_t BmpEntry(std::span<const BlockIndex, 256> blockOfHighByte,
                       std::span<const std::uint16_t> blocks, char32_t unit) {
  const std::size_t entry =
      static_cast<std::size_t>(blockOfHighByte[(unit >> 8) & 0xFF]) * kBlockSize + (unit & 0xFF);
  return entry < blocks.size() ? blocks[entry] : kNoForm;
}

// The entry of a code point above the BMP, kNoForm outside every range.
inline std::uint16_t SupplementaryEntry(std::span<const SupplementaryRange> ranges,
                                        char32_t codePoint) {
  auto found = std::lower_bound(
      ranges.begin(), ranges.end(), codePoint,
      [](const SupplementaryRange& range, char32_t wanted) { return range.last < wanted; });
  if (found == ranges.end() || found->first > codePoint) return kNoForm;
  return found->entry;
}

// The entry of any code point: surrogates are kNoForm, the rest as its index says.
template <typename BlockIndex>
std::uint16_t EntryOf(std::span<const BlockIndex, 256> blockOfHighByte,
                      std::span<const std::uint16_t> blocks,
                      std::span<const SupplementaryRange> supplementary, char32_t codePoint) {
  if (IsSurrogate(codePoint)) return kNoForm;
  if (codePoint >= kFirstSupplementary) return SupplementaryEntry(supplementary, codePoint);
  return BmpEntry(blockOfHighByte, blocks, codePoint);
}

// The table of a CCSID in tables ascending by CCSID, or null.
template <typename Table>
const Table* FindByCcsid(std::span<const Table> tables, std::uint32_t ccsid) {
  auto found = std::lower_bound(
      tables.begin(), tables.end(), ccsid,
      [](const Table& table, std::uint32_t wanted) { return table.ccsid < wanted; });
  if (found == tables.end() || found->ccsid != ccsid) return nullptr;
  return &*found;
}

}  // namespace lookup
}  // namespace programcall::codepages
