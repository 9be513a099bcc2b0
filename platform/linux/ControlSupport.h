// What the control procedures share: their state in the window record, the font every control
// keeps, telling the parent (WM_COMMAND or WM_NOTIFY), and reading mouse points.
#pragma once

#include <memory>
#include <string>

#include "platform/linux/WindowAccess.h"
#include "platform/win32/Messages.h"

namespace win32 {

// The part of every control's state that holds its font.
struct ControlState : WindowState {
  HFONT font = nullptr;
};

template <typename State>
State* ControlStateOf(HWND control) {
  WindowRecord* record = Windows().Find(control);
  return record != nullptr ? dynamic_cast<State*>(record->state.get()) : nullptr;
}

// Attaches a fresh state of the control's kind (on WM_NCCREATE).
template <typename State>
State& AttachControlState(HWND control) {
  WindowRecord* record = Windows().Find(control);
  auto state = std::make_unique<State>();
  State& attached = *state;
  record->state = std::move(state);
  return attached;
}

// WM_SETFONT and WM_GETFONT for any control; false for other messages.
bool HandleFontMessage(ControlState& state, UINT message, WPARAM wParam, LRESULT& result);

// Sends WM_COMMAND with the notification `code` to the control's parent.
void NotifyParent(HWND control, WORD code);

// Sends WM_NOTIFY with `header` (its hwndFrom, idFrom and code filled in here) to the parent
// and returns the parent's answer.
LRESULT NotifyParent(HWND control, UINT code, NMHDR& header);

// The client point of a mouse message.
POINT MousePoint(LPARAM lParam);

// Whether the point lies in the control's client area.
bool InClientArea(HWND control, POINT point);

// Sets the window's own text (as DefWindowProcW keeps it) and tells the presenter.
void SetOwnText(HWND window, std::u16string text);

}  // namespace win32
