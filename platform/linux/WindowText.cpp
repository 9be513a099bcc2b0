// Window text goes through the window's own messages, so controls that keep their text
// elsewhere (edit controls, combo boxes) answer for themselves.
#include "platform/linux/WindowAccess.h"
#include "platform/win32/Messages.h"

int GetWindowTextW(HWND window, LPWSTR text, int maxCount) {
  if (win32::Lookup(window) == nullptr || text == nullptr || maxCount <= 0) return 0;
  text[0] = 0;
  return static_cast<int>(SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                       reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND window) {
  if (win32::Lookup(window) == nullptr) return 0;
  return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
  if (win32::Lookup(window) == nullptr) return FALSE;
  return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != FALSE;
}
