// Reads the from-Unicode index of a page (the entry of every code point, as the caller's
// function finds it from ICU) into blocks of a pool and ranges above the BMP: the shape
// CodepageLookup.h looks up. Build machine only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "client/programcall/codepages/BlockPool.h"
#include "client/programcall/codepages/CodepageLookup.h"

namespace programcall::codepages {

struct UnicodeIndex {
  std::array<std::size_t, 256> blockOfHighByte{};
  std::vector<SupplementaryRange> supplementary;
};

using EntryOfCodePoint = std::function<std::uint16_t(char32_t codePoint)>;

// Code points are asked for in ascending order, surrogates excepted (no page maps them).
UnicodeIndex ReadUnicodeIndex(const EntryOfCodePoint& entryOf, BlockPool<std::uint16_t>& pool);

}  // namespace programcall::codepages
