#include "client/programcall/codepages/UnicodeIndexReader.h"

namespace programcall::codepages {
namespace {

void ReadBmp(const EntryOfCodePoint& entryOf, BlockPool<std::uint16_t>& pool,
             UnicodeIndex& index) {
  for (char32_t high = 0; high < 256; ++high) {
    std::vector<std::uint16_t> block(lookup::kBlockSize, lookup::kNoForm);
    for (char32_t low = 0; low < 256; ++low) {
      const char32_t unit = high << 8 | low;
      if (!lookup::IsSurrogate(unit)) block[low] = entryOf(unit);
    }
    index.blockOfHighByte[high] = pool.Add(block);
  }
}

// Runs of consecutive code points with the same entry are kept as one range: what a page does
// above the BMP is mostly dropping the default-ignorable blocks whole.
void ReadSupplementary(const EntryOfCodePoint& entryOf, UnicodeIndex& index) {
  for (char32_t codePoint = lookup::kFirstSupplementary; codePoint <= 0x10FFFF; ++codePoint) {
    const std::uint16_t entry = entryOf(codePoint);
    if (entry == lookup::kNoForm) continue;
    std::vector<SupplementaryRange>& ranges = index.supplementary;
    if (!ranges.empty() && ranges.back().last + 1 == codePoint && ranges.back().entry == entry) {
      ranges.back().last = codePoint;
    } else {
      ranges.push_back({codePoint, codePoint, entry});
    }
  }
}

}  // namespace

UnicodeIndex ReadUnicodeIndex(const EntryOfCodePoint& entryOf, BlockPool<std::uint16_t>& pool) {
  UnicodeIndex index;
  ReadBmp(entryOf, pool, index);
  ReadSupplementary(entryOf, index);
  return index;
}

}  // namespace programcall::codepages
