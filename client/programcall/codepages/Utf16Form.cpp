/*
 * Turns UTF-16 text into bytes of either order, all or nothing, and reads single units back for
 * the decoding template in the header.
 */
#include "client/programcall/codepages/Utf16Form.h"

namespace programcall::codepages {
namespace {

void AppendUnitBytes(char16_t unit, ByteOrder order, std::vector<std::uint8_t>& out) {
  const auto high = static_cast<std::uint8_t>(unit >> 8);
  const auto low = static_cast<std::uint8_t>(unit & 0xFF);
  out.push_back(order == ByteOrder::kBigEndian ? high : low);
  out.push_back(order == ByteOrder::kBigEndian ? low : high);
}

}  // namespace

char16_t Utf16UnitAt(std::span<const std::uint8_t> bytes, std::size_t at, ByteOrder order) {
  // The caller must keep at + 1 below bytes.size(), since span indexing is not checked. The bytes
  // 20 AC give 0x20AC big-endian and 0xAC20 little-endian.
  const std::uint8_t first = bytes[at];
  const std::uint8_t second = bytes[at + 1];
  return order == ByteOrder::kBigEndian ? static_cast<char16_t>(first << 8 | second)
                                        : static_cast<char16_t>(second << 8 | first);
}

bool EncodeUtf16(std::u16string_view text, ByteOrder order, std::vector<std::uint8_t>& out) {
  const std::size_t start = out.size();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t first = at;
    if (lookup::IsSurrogate(lookup::NextCodePoint(text, at))) {
      // Drops what earlier characters of this call appended, so only the caller's own bytes
      // remain.
      out.resize(start);
      return false;
    }
    for (std::size_t unit = first; unit < at; ++unit) AppendUnitBytes(text[unit], order, out);
  }
  return true;
}

}  // namespace programcall::codepages
