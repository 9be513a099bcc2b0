#include "console/TraceText.h"

#include <cstdint>
#include <cstdio>

#include "platform/afx/CString.h"

std::string QuotedText(std::string_view utf8) {
  std::string quoted = "\"";
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof(escape), "\\x%02x", byte);
      quoted += escape;
    } else {
      quoted += c;  // UTF-8 sequences pass unchanged
    }
  }
  quoted += '"';
  return quoted;
}

std::string WideTraceText(LPCWSTR text) {
  if (text == nullptr) return "null";
  return QuotedText(CString(text).ToUtf8());
}

std::string AddressText(const void* address) {
  if (address == nullptr) return "null";
  char text[2 + 2 * sizeof(std::uintptr_t) + 1];
  std::snprintf(text, sizeof(text), "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
  return text;
}
