#include "client/programcall/codepages/Utf16Form.h"

#include "client/programcall/codepages/CodepageLookup.h"

namespace programcall::codepages {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

char16_t UnitAt(std::span<const std::uint8_t> bytes, std::size_t at, ByteOrder order) {
  const std::uint8_t first = bytes[at];
  const std::uint8_t second = bytes[at + 1];
  return order == ByteOrder::kBigEndian ? static_cast<char16_t>(first << 8 | second)
                                        : static_cast<char16_t>(second << 8 | first);
}

void AppendUnit(char16_t unit, ByteOrder order, std::vector<std::uint8_t>& out) {
  const auto high = static_cast<std::uint8_t>(unit >> 8);
  const auto low = static_cast<std::uint8_t>(unit & 0xFF);
  out.push_back(order == ByteOrder::kBigEndian ? high : low);
  out.push_back(order == ByteOrder::kBigEndian ? low : high);
}

}  // namespace

bool EncodeUtf16(std::u16string_view text, ByteOrder order, std::vector<std::uint8_t>& out) {
  const std::size_t start = out.size();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t first = at;
    if (lookup::IsSurrogate(lookup::NextCodePoint(text, at))) {
      out.resize(start);
      return false;
    }
    for (std::size_t unit = first; unit < at; ++unit) AppendUnit(text[unit], order, out);
  }
  return true;
}

void DecodeUtf16(std::span<const std::uint8_t> bytes, ByteOrder order, std::u16string& out) {
  out.reserve(out.size() + bytes.size() / 2 + 1);
  std::size_t at = 0;
  while (at + 2 <= bytes.size()) {
    const char16_t unit = UnitAt(bytes, at, order);
    at += 2;
    if (!lookup::IsSurrogate(unit)) {
      out.push_back(unit);
    } else if (!lookup::IsHighSurrogate(unit)) {
      out.push_back(kReplacement);
    } else if (at + 2 > bytes.size()) {
      at = bytes.size();  // a high surrogate cut off at the end, with its partner's first byte
      out.push_back(kReplacement);
    } else if (const char16_t next = UnitAt(bytes, at, order); lookup::IsLowSurrogate(next)) {
      out.push_back(unit);
      out.push_back(next);
      at += 2;
    } else {
      out.push_back(kReplacement);
    }
  }
  if (at < bytes.size()) out.push_back(kReplacement);
}

}  // namespace programcall::codepages
