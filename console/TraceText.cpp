#include "console/TraceText.h"

#include <cstdint>
#include <cstdio>

#include "platform/extras/TerminalText.h"
#include "platform/extras/TextEdges.h"

namespace {

// Controls as "\x1b" (C0, DEL) or "\u0085" (C1), so one traced value never spans lines nor
// drives the terminal the trace is read on.
bool TraceEscape(WCHAR unit, std::string& replacement) {
  if (unit == _T('"') || unit == _T('\\')) {
    replacement = {'\\', static_cast<char>(unit)};
    return true;
  }
  if (!win32::IsControlCharacter(unit)) return false;
  char escape[8];
  std::snprintf(escape, sizeof(escape), unit < 0x80 ? "\\x%02x" : "\\u%04x",
                static_cast<unsigned>(unit));
  replacement = escape;
  return true;
}

std::string Quoted(win32::WideStringView text) {
  return '"' + win32::EscapedText(text, &TraceEscape) + '"';
}

}  // namespace

std::string QuotedText(std::string_view utf8) { return Quoted(win32::Utf8ToUtf16(utf8)); }

std::string WideTraceText(LPCWSTR text) {
  if (text == nullptr) return "null";
  return Quoted(text);
}

std::string AddressText(const void* address) {
  if (address == nullptr) return "null";
  char text[2 + 2 * sizeof(std::uintptr_t) + 1];
  std::snprintf(text, sizeof(text), "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
  return text;
}
