// Host text in UTF-16, big-endian (CCSIDs 1200 and 13488) or little-endian (1202), converted
// in plain code the way ICU's UTF-16BE and UTF-16LE converters do it, for the build that has
// no ICU. Standard library only; safe from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "client/programcall/codepages/CodepageLookup.h"
#include "client/programcall/codepages/Utf16Text.h"

namespace programcall::codepages {

enum class ByteOrder { kBigEndian, kLittleEndian };

// Appends the bytes of text to out. Returns false, leaving out as it was, when a surrogate
// stands without its partner.
bool EncodeUtf16(std::u16string_view text, ByteOrder order, std::vector<std::uint8_t>& out);

// The unit of the two bytes at bytes[at] and bytes[at + 1].
char16_t Utf16UnitAt(std::span<const std::uint8_t> bytes, std::size_t at, ByteOrder order);

// Appends the characters of bytes to out. A surrogate without its partner becomes U+FFFD, and
// so does what is left at the end that is not a whole character (an odd byte, or a high
// surrogate with no more than one byte after it, which count as one).
template <Utf16Text Text>
void DecodeUtf16(std::span<const std::uint8_t> bytes, ByteOrder order, Text& out) {
  constexpr char16_t kReplacement = 0xFFFD;
  out.reserve(out.size() + bytes.size() / 2 + 1);
  std::size_t at = 0;
  while (at + 2 <= bytes.size()) {
    const char16_t unit = Utf16UnitAt(bytes, at, order);
    at += 2;
    if (!lookup::IsSurrogate(unit)) {
      AppendUnit(out, unit);
    } else if (!lookup::IsHighSurrogate(unit)) {
      AppendUnit(out, kReplacement);
    } else if (at + 2 > bytes.size()) {
      at = bytes.size();  // a high surrogate cut off at the end, with its partner's first byte
      AppendUnit(out, kReplacement);
    } else if (const char16_t next = Utf16UnitAt(bytes, at, order); lookup::IsLowSurrogate(next)) {
      AppendUnit(out, unit);
      AppendUnit(out, next);
      at += 2;
    } else {
      AppendUnit(out, kReplacement);
    }
  }
  if (at < bytes.size()) AppendUnit(out, kReplacement);
}

}  // namespace programcall::codepages
