// How trace lines show values: texts quoted (with control characters, C1 included, quotes and
// backslashes escaped, so one traced value never spans lines), numbers in decimal, addresses in
// hexadecimal or "null", and a pointer to a pointer (an output the callee fills) as "&" and
// the pointer it points at.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/afx/CString.h"
#include "platform/win32/WinTypes.h"

// utf8 in double quotes, escaped as above.
std::string QuotedText(std::string_view utf8);

// The wide text quoted, or "null".
std::string WideTraceText(LPCWSTR text);

// "0x" and the address in hexadecimal, or "null".
std::string AddressText(const void* address);

// The value as a trace line shows it. A writable text buffer (WCHAR*) is shown by its address:
// what it holds is the callee's to fill and may not be terminated.
template <typename T>
std::string TraceText(const T& value) {
  if constexpr (std::is_same_v<T, LPCWSTR>) {
    return WideTraceText(value);
  } else if constexpr (std::is_same_v<T, CString>) {
    return WideTraceText(value.GetString());
  } else if constexpr (std::is_pointer_v<T> && std::is_pointer_v<std::remove_pointer_t<T>>) {
    return value == nullptr ? "null" : "&" + TraceText(*value);
  } else if constexpr (std::is_pointer_v<T>) {
    return AddressText(static_cast<const void*>(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else {
    static_assert(sizeof(T) == 0, "no trace text for this type");
  }
}

// The values separated by ", ".
template <typename... Values>
std::string TraceTexts(const Values&... values) {
  std::string list;
  bool first = true;
  ((list += first ? "" : ", ", list += TraceText(values), first = false), ...);
  return list;
}
