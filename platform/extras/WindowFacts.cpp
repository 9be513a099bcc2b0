#include "platform/extras/WindowFacts.h"

#include "platform/win32/Window.h"

namespace win32 {
namespace {

WCHAR AsciiLower(WCHAR c) { return c >= _T('A') && c <= _T('Z') ? static_cast<WCHAR>(c + 32) : c; }

}  // namespace

WideString ReadWindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  WideString text(static_cast<std::size_t>(length) + 1, WCHAR());
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

bool HasWindowClass(HWND window, WideStringView className) {
  WCHAR name[64] = {};
  const WideStringView actual(name, static_cast<std::size_t>(GetClassNameW(window, name, 64)));
  if (actual.size() != className.size()) return false;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (AsciiLower(actual[i]) != AsciiLower(className[i])) return false;
  }
  return true;
}

}  // namespace win32
