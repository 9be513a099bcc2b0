#include "client/programcall/PcSystemName.h"

#include <cstdio>
#include <new>

#include "platform/extras/TerminalText.h"

namespace programcall {
namespace {

bool IsNameCharacter(WCHAR c) {
  return (c >= _T('A') && c <= _T('Z')) || (c >= _T('a') && c <= _T('z')) ||
         (c >= _T('0') && c <= _T('9')) || c == _T('-') || c == _T('_');
}

// A character as a message shows it: itself when printable ASCII, else its code point.
std::string Shown(WCHAR c) {
  if (c > _T(' ') && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

// The name as a message quotes it, made safe for a terminal.
std::string Quoted(win32::WideStringView name) { return "'" + win32::TerminalText(name) + "'"; }

}  // namespace

std::string SystemNameProblem(win32::WideStringView name) {
  if (name.empty()) return "no system name was given";
  const std::string named = "the system name " + Quoted(name);
  if (name == _T(".") || name == _T("..")) return named + " is a path step, not a host name";
  if (name.size() > PC_SYSTEM_NAME_MAXIMUM) {
    return named + " has " + std::to_string(name.size()) + " characters; a host name has at most " +
           std::to_string(PC_SYSTEM_NAME_MAXIMUM);
  }
  for (WCHAR c : name) {
    if (c == _T('\\')) return named + " holds a backslash, which no host name can hold";
    if (c != _T('.') && !IsNameCharacter(c)) {
      return named + " holds the character " + Shown(c) + ", which no host name can hold";
    }
  }
  if (name.front() == _T('.') || name.back() == _T('.') ||
      name.find(_T("..")) != win32::WideStringView::npos) {
    return named + " has an empty part between its dots";
  }
  return std::string();
}

std::string UpperCasedSystem(win32::WideStringView system) {
  win32::WideString upper(system);
  for (WCHAR& unit : upper) {
    if (unit >= _T('a') && unit <= _T('z')) unit = static_cast<WCHAR>(unit - _T('a') + _T('A'));
  }
  return win32::Utf16ToUtf8(upper);
}

}  // namespace programcall

bool PcCheckSystemName(LPCWSTR name, win32::WideString* reason) {
  try {
    const std::string problem = programcall::SystemNameProblem(win32::WideView(name));
    if (problem.empty()) return true;
    if (reason != nullptr) *reason = win32::Utf8ToUtf16(problem);
  } catch (const std::bad_alloc&) {
    // Without memory to tell why, a name is refused rather than let through unchecked.
  }
  return false;
}
