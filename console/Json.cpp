/*
 * Turns UTF-8 text into a quoted JSON string by way of UTF-16, with JsonEscape choosing the
 * replacement for each unit that needs one.
 */
#include "console/Json.h"

#include <cstdio>

#include "platform/extras/TerminalText.h"
#include "platform/extras/TextEdges.h"

namespace {

bool JsonEscape(WCHAR unit, std::string& replacement) {
  switch (unit) {
    case _T('"'): replacement = "\\\""; return true;
    case _T('\\'): replacement = "\\\\"; return true;
    case _T('\n'): replacement = "\\n"; return true;
    case _T('\r'): replacement = "\\r"; return true;
    case _T('\t'): replacement = "\\t"; return true;
    default: break;
  }
  if (!win32::IsControlCharacter(unit)) return false;
  char escape[8];
  std::snprintf(escape, sizeof(escape), "\\u%04x", static_cast<unsigned>(unit));
  replacement = escape;
  return true;
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  return '"' + win32::EscapedText(win32::Utf8ToUtf16(utf8), &JsonEscape) + '"';
}
