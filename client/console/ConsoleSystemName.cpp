/*
 * Brings system text into one form in a fixed order: trim, upper-case, refuse embedded nulls, then
 * ask PcCheckSystemName. The pointer overload forwards to the view overload, so both apply the
 * same rule.
 */
#include "client/console/ConsoleSystemName.h"

#include "client/programcall/PcSystemName.h"

namespace {

bool IsBlank(WCHAR c) { return c == _T(' ') || c == _T('\t'); }

win32::WideStringView Trimmed(win32::WideStringView text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

win32::WideString ConsoleConvertSystemName(win32::WideStringView text) {
  win32::WideString name(Trimmed(text));
  for (WCHAR& c : name) {
    // ASCII letters alone change: 'q' becomes 'Q', while digits and accented letters reach the
    // check as they are.
    if (c >= _T('a') && c <= _T('z')) c = static_cast<WCHAR>(c - _T('a') + _T('A'));
  }
  // The check reads a zero-terminated name, so a text with a null inside is refused first.
  if (name.empty() || name.find(_T('\0')) != win32::WideString::npos) return {};
  if (!PcCheckSystemName(name.c_str())) return {};
  return name;
}

win32::WideString ConsoleConvertSystemName(LPCWSTR text) {
  return ConsoleConvertSystemName(win32::WideView(text));
}
