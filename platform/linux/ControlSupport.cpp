/*
 * Carries the parts of a control's work that do not depend on its kind. Notifications take the
 * parent and the id from the control's window record and go out by SendMessageW, so the parent has
 * handled one before the control goes on.
 */
#include "platform/linux/ControlSupport.h"

namespace win32 {

bool HandleFontMessage(ControlState& state, UINT message, WPARAM wParam, LRESULT& result) {
  if (message == WM_SETFONT) {
    state.font = reinterpret_cast<HFONT>(wParam);
    result = 0;
    return true;
  }
  if (message == WM_GETFONT) {
    result = reinterpret_cast<LRESULT>(state.font);
    return true;
  }
  return false;
}

void NotifyParent(HWND control, WORD code) {
  WindowRecord* record = Windows().Find(control);
  if (record == nullptr || record->parent == nullptr) return;
  SendMessageW(record->parent, WM_COMMAND, MAKEWPARAM(record->id, code),
               reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, UINT code, NMHDR& header) {
  WindowRecord* record = Windows().Find(control);
  if (record == nullptr || record->parent == nullptr) return 0;
  header.hwndFrom = control;
  header.idFrom = static_cast<UINT_PTR>(record->id);
  header.code = code;
  return SendMessageW(record->parent, WM_NOTIFY, static_cast<WPARAM>(record->id),
                      reinterpret_cast<LPARAM>(&header));
}

POINT MousePoint(LPARAM lParam) {
  // The casts to SHORT keep the sign: while the mouse is captured it may be left of the client
  // area, where a low word of 0xFFFF means x = -1, not 65535.
  return POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

bool InClientArea(HWND control, POINT point) {
  RECT client{};
  GetClientRect(control, &client);
  // The right and bottom edges lie outside: in a client area 75 wide, x runs from 0 to 74.
  return point.x >= client.left && point.x < client.right && point.y >= client.top &&
         point.y < client.bottom;
}

void SetOwnText(HWND window, std::u16string text) {
  WindowRecord* record = Windows().Find(window);
  if (record == nullptr) return;
  record->text = std::move(text);
  Notify(WindowEventKind::kTextChanged, window);
}

}  // namespace win32
