#include "client/programcall/PcSystemName.h"

#include <cstdio>
#include <new>

#include "client/programcall/Utf16Text.h"

namespace programcall {
namespace {

bool IsNameCharacter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'_';
}

// A character as a message shows it: itself when printable ASCII, else its code point.
std::string Shown(char16_t c) {
  if (c > u' ' && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

// The name as a message quotes it: control characters would reach the terminal otherwise.
std::string Quoted(std::u16string_view name) {
  std::u16string shown(name);
  for (char16_t& c : shown) {
    if (c < u' ' || c == 0x7F) c = u'?';
  }
  return "'" + ToUtf8(shown) + "'";
}

}  // namespace

std::string SystemNameProblem(std::u16string_view name) {
  if (name.empty()) return "no system name was given";
  const std::string named = "the system name " + Quoted(name);
  if (name == u"." || name == u"..") return named + " is a path step, not a host name";
  if (name.size() > PC_SYSTEM_NAME_MAXIMUM) {
    return named + " has " + std::to_string(name.size()) + " characters; a host name has at most " +
           std::to_string(PC_SYSTEM_NAME_MAXIMUM);
  }
  for (char16_t c : name) {
    if (c == u'\\') return named + " holds a backslash, which no host name can hold";
    if (c != u'.' && !IsNameCharacter(c)) {
      return named + " holds the character " + Shown(c) + ", which no host name can hold";
    }
  }
  if (name.front() == u'.' || name.back() == u'.' || name.find(u"..") != std::u16string_view::npos) {
    return named + " has an empty part between its dots";
  }
  return std::string();
}

}  // namespace programcall

bool PcCheckSystemName(LPCWSTR name, std::u16string* reason) {
  try {
    const std::string problem = programcall::SystemNameProblem(programcall::WideView(name));
    if (problem.empty()) return true;
    if (reason != nullptr) *reason = programcall::ToUtf16(problem);
  } catch (const std::bad_alloc&) {
    // Without memory to tell why, a name is refused rather than let through unchecked.
  }
  return false;
}
