/*
 * Reads facts of a window through the Windows API calls alone and keeps no state between calls: a
 * zero or negative length becomes an empty text, and class names are compared by folding only
 * ASCII letters.
 */
#include "platform/extras/WindowFacts.h"

#include <algorithm>

#include "platform/win32/Window.h"

namespace win32 {
namespace {

// Longer than any class name the system registers or the module uses.
constexpr int kClassNameCapacity = 256;

WCHAR AsciiLower(WCHAR c) { return c >= _T('A') && c <= _T('Z') ? static_cast<WCHAR>(c + 32) : c; }

}  // namespace

WideString ReadWindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  WideString text(static_cast<std::size_t>(length) + 1, WCHAR());
  // The buffer has one unit more than the text, for the terminator GetWindowTextW writes; resizing
  // to the count it returns cuts that off, and also fits a text that became shorter since it was
  // measured.
  text.resize(static_cast<std::size_t>(std::max(GetWindowTextW(window, text.data(), length + 1), 0)));
  return text;
}

WideString ReadClassName(HWND window) {
  WCHAR name[kClassNameCapacity] = {};
  const int length = GetClassNameW(window, name, kClassNameCapacity);
  return WideString(name, static_cast<std::size_t>(std::max(length, 0)));
}

bool SameClassName(WideStringView left, WideStringView right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](WCHAR a, WCHAR b) { return AsciiLower(a) == AsciiLower(b); });
}

bool HasWindowClass(HWND window, WideStringView className) { return SameClassName(ReadClassName(window), className); }

DWORD ReadWindowStyle(HWND window) { return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)); }

}  // namespace win32
