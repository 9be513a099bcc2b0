// The "Button" class: push and default push buttons, check boxes (plain, automatic, three
// state), radio buttons (plain and automatic) and group boxes. A click is a left button press
// and release inside the button (or the space bar); BM_CLICK sends that pair. Automatic kinds
// change their own check state before the parent hears BN_CLICKED.
#include <algorithm>
#include <vector>

#include "platform/linux/ControlProcedures.h"
#include "platform/linux/ControlSupport.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

namespace win32 {
namespace {

// The mouse sets tracking and pushed together, the space bar and BM_SETSTATE only pushed, so a
// button-up counts as a click only after a button-down here.
struct ButtonState : ControlState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  bool tracking = false;   // the mouse went down on the button and has not come up yet
};

UINT TypeOf(HWND button) { return StyleOf(button) & BS_TYPEMASK; }

bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool IsCheckBox(UINT type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool IsPush(UINT type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_PUSHBOX; }

LRESULT DialogCode(UINT type) {
  if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  if (IsPush(type)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
  if (type == BS_GROUPBOX) return DLGC_STATIC;
  return DLGC_BUTTON;
}

// A checked radio button is its group's tab stop, as Windows keeps it.
void SetCheck(HWND button, ButtonState& state, UINT check) {
  UINT type = TypeOf(button);
  if (!IsRadio(type) && !IsCheckBox(type)) return;
  bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
  // A kind without a third state takes BST_INDETERMINATE as checked, and a value above 2 becomes
  // checked for every kind, so check stays within 0 to 2, which the cycle in Click relies on.
  if (check == BST_INDETERMINATE && !threeState) check = BST_CHECKED;
  if (check > BST_INDETERMINATE) check = BST_CHECKED;
  state.check = check;
  if (IsRadio(type)) {
    WindowRecord* record = Windows().Find(button);
    if (check == BST_CHECKED) {
      record->style |= WS_TABSTOP;
    } else {
      record->style &= ~WS_TABSTOP;
    }
  }
  Notify(WindowEventKind::kStyleChanged, button);
}

// The other radio buttons of the button's group among its siblings.
std::vector<HWND> GroupSiblings(HWND button) {
  std::vector<HWND> siblings;
  HWND parent = GetAncestor(button, GA_PARENT);
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    siblings.push_back(child);
  }
  auto at = std::find(siblings.begin(), siblings.end(), button);
  if (at == siblings.end()) return {};
  auto isStart = [](HWND window) { return (StyleOf(window) & WS_GROUP) != 0; };
  // The group runs from the nearest WS_GROUP window at or before the button (or the first sibling)
  // up to, not including, the next one after it. With four siblings and WS_GROUP on the first and
  // fourth, a search from the third covers the first three and returns the radio buttons among the
  // first two.
  auto first = at;
  while (first != siblings.begin() && !isStart(*first)) --first;
  auto last = std::next(at);
  while (last != siblings.end() && !isStart(*last)) ++last;
  std::vector<HWND> group;
  for (auto it = first; it != last; ++it) {
    if (*it != button && IsRadio(TypeOf(*it))) group.push_back(*it);
  }
  return group;
}

void Click(HWND button, ButtonState& state) {
  switch (TypeOf(button)) {
    case BS_AUTOCHECKBOX: SetCheck(button, state, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    // Cycles unchecked, checked, indeterminate: 0 to 1, 1 to 2, 2 back to 0.
    case BS_AUTO3STATE: SetCheck(button, state, (state.check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
      // The others are cleared by message, as each keeps its check in a state of its own; their
      // SetCheck also takes WS_TABSTOP from them, so the tab stop moves to this button.
      for (HWND other : GroupSiblings(button)) SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
      SetCheck(button, state, BST_CHECKED);
      break;
    default: break;
  }
  NotifyParent(button, BN_CLICKED);
}

void Press(HWND button, ButtonState& state) {
  SetFocus(button);
  // With the capture the button-up arrives here even when the mouse has left the button, so
  // Release can end the press without a click.
  SetCapture(button);
  state.tracking = true;
  state.pushed = true;
}

void Release(HWND button, ButtonState& state, POINT point) {
  if (!state.tracking) return;
  // The flags are cleared before the click, because BN_CLICKED runs the parent's handler at once
  // and that may send this button more messages.
  state.tracking = false;
  state.pushed = false;
  if (GetCapture() == button) ReleaseCapture();
  if (InClientArea(button, point)) Click(button, state);
}

void ChangeStyle(HWND button, WPARAM style) {
  WindowRecord* record = Windows().Find(button);
  // Only the type bits change; the other style bits and the check state stay as they were.
  record->style = (record->style & ~BS_TYPEMASK) | (static_cast<DWORD>(style) & BS_TYPEMASK);
  Notify(WindowEventKind::kStyleChanged, button);
}

POINT Center(HWND button) {
  RECT client{};
  GetClientRect(button, &client);
  return POINT{client.right / 2, client.bottom / 2};
}

LRESULT HandleButtonMessage(HWND button, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  UINT type = TypeOf(button);
  switch (message) {
    case WM_GETDLGCODE: return DialogCode(type);
    case BM_GETCHECK: return IsRadio(type) || IsCheckBox(type) ? state.check : BST_UNCHECKED;
    case BM_SETCHECK: SetCheck(button, state, static_cast<UINT>(wParam)); return 0;
    case BM_GETSTATE:
      // The check value fills the low two bits, so the flags can be added: checked, pushed and
      // focused is 1 + 4 + 8 = 13.
      return state.check | (state.pushed ? BST_PUSHED : 0u) | (state.focused ? BST_FOCUS : 0u);
    case BM_SETSTATE: state.pushed = wParam != FALSE; return 0;
    case BM_SETSTYLE: ChangeStyle(button, wParam); return 0;
    case BM_CLICK: {
      if (!IsWindowEnabled(button) || type == BS_GROUPBOX) return 0;
      // Going through the mouse messages runs the same Press and Release as a real click, focus
      // and capture included. The centre of a 75 by 23 client area is (37, 11), inside it, so
      // Release accepts the point.
      POINT center = Center(button);
      SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(center.x, center.y));
      SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(center.x, center.y));
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (type != BS_GROUPBOX) Press(button, state);
      return 0;
    case WM_LBUTTONUP: Release(button, state, MousePoint(lParam)); return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && type != BS_GROUPBOX) {
        state.pushed = true;
        return 0;
      }
      return DefWindowProcW(button, message, wParam, lParam);
    case WM_KEYUP:
      // The click waits for the key to come up and needs pushed: a space bar pressed elsewhere and
      // released here does nothing, nor does one whose press ended when the focus left.
      if (wParam == VK_SPACE && state.pushed) {
        state.pushed = false;
        Click(button, state);
      }
      return 0;
    case WM_SETFOCUS:
      state.focused = true;
      if ((StyleOf(button) & BS_NOTIFY) != 0) NotifyParent(button, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      state.focused = false;
      state.pushed = false;
      if ((StyleOf(button) & BS_NOTIFY) != 0) NotifyParent(button, BN_KILLFOCUS);
      return 0;
    default: return DefWindowProcW(button, message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachControlState<ButtonState>(button);
  auto* state = ControlStateOf<ButtonState>(button);
  // The state exists from WM_NCCREATE on; a message that arrives earlier gets the default
  // handling.
  if (state == nullptr) return DefWindowProcW(button, message, wParam, lParam);
  LRESULT result = 0;
  if (HandleFontMessage(*state, message, wParam, result)) return result;
  return HandleButtonMessage(button, *state, message, wParam, lParam);
}

}  // namespace win32
