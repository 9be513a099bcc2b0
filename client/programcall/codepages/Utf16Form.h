// Host text in UTF-16, big-endian (CCSIDs 1200 and 13488) or little-endian (1202), converted
// in plain code the way ICU's UTF-16BE and UTF-16LE converters do it, for the build that has
// no ICU. Standard library only; safe from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace programcall::codepages {

enum class ByteOrder { kBigEndian, kLittleEndian };

// Appends the bytes of text to out. Returns false, leaving out as it was, when a surrogate
// stands without its partner.
bool EncodeUtf16(std::u16string_view text, ByteOrder order, std::vector<std::uint8_t>& out);

// Appends the characters of bytes to out. A surrogate without its partner becomes U+FFFD, and
// so does what is left at the end that is not a whole character (an odd byte, or a high
// surrogate with no more than one byte after it, which count as one).
void DecodeUtf16(std::span<const std::uint8_t> bytes, ByteOrder order, std::u16string& out);

}  // namespace programcall::codepages
