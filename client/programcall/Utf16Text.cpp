/*
 * Converts text between UTF-8 and UTF-16 through ICU and handles upper-casing, decimal numbers and
 * bounded copies by hand. The converters size their output for the worst case, then trim it to the
 * length ICU reports, and return an empty string if ICU fails.
 */
#include "client/programcall/Utf16Text.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace programcall {

std::string ToUtf8(std::u16string_view text) {
  if (text.empty()) return {};
  // Three bytes per unit always suffice: a single unit needs at most 3, and a surrogate pair needs
  // 4 for its two units.
  std::string out(text.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                     static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::u16string ToUtf16(std::string_view text) {
  if (text.empty()) return {};
  // UTF-8 never yields more units than it has bytes; a four-byte sequence becomes two units.
  std::u16string out(text.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::u16string_view WideView(LPCWSTR text) {
  return text == nullptr ? std::u16string_view() : std::u16string_view(text);
}

std::string UpperCasedSystem(std::u16string_view system) {
  std::u16string upper(system);
  for (char16_t& unit : upper) {
    if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - u'a' + u'A');
  }
  return ToUtf8(upper);
}

std::optional<std::int32_t> ParseDecimal(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char16_t unit : text) {
    if (unit < u'0' || unit > u'9') return std::nullopt;
    value = value * 10 + (unit - u'0');
    // The magnitude may reach 2147483648 so that "-2147483648" parses; the check after the sign is
    // applied refuses the same digits without a minus. Stopping here also keeps the 64-bit value
    // from overflowing on long input.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::u16string DecimalText(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

bool CopyToBuffer(std::u16string_view text, WCHAR* buffer, DWORD bufferBytes) {
  const std::size_t capacity = bufferBytes / sizeof(WCHAR);
  if (buffer == nullptr || capacity == 0) return false;
  // One unit is kept for the terminator: 7 bytes give a capacity of 3 units, so at most 2 are
  // copied.
  const std::size_t count = std::min(text.size(), capacity - 1);
  std::memcpy(buffer, text.data(), count * sizeof(WCHAR));
  buffer[count] = 0;
  return true;
}

}  // namespace programcall
