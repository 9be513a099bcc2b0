/*
 * Converts between UTF-16 decimal text and 32-bit values, refusing text that is malformed or out
 * of range.
 */
#include "client/programcall/DecimalText.h"

#include <limits>
#include <string>

namespace programcall {

std::optional<std::int32_t> ParseDecimal(win32::WideStringView text) {
  while (!text.empty() && text.front() == _T(' ')) text.remove_prefix(1);
  while (!text.empty() && text.back() == _T(' ')) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == _T('-') || text.front() == _T('+'))) {
    negative = text.front() == _T('-');
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (WCHAR unit : text) {
    if (unit < _T('0') || unit > _T('9')) return std::nullopt;
    value = value * 10 + (unit - _T('0'));
    // Lets 2147483648 through because the sign is applied later and -2147483648 is valid; without
    // a minus, the test below refuses it. Stopping here also keeps the 64-bit value from
    // overflowing.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

win32::WideString DecimalText(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return win32::WideString(digits.begin(), digits.end());
}

}  // namespace programcall
