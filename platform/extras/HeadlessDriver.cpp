/*
 * Builds the mouse and key messages of a gesture and hands them to InputRouter, whose answer
 * decides the result. Mouse gestures name a window and a point in its client area; keys name no
 * window and go to the focus, which is why the typing methods click into their control first.
 * Positions of rows and the state of a combo box are asked of the control itself with
 * SendMessageW, and the final pick in an open combo list is left to PickOpenComboEntry. No state
 * is kept between calls.
 */
#include "platform/extras/HeadlessDriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/extras/ComboPick.h"
#include "platform/extras/InputRouter.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

// The id of the edit inside a combo box. A combo box without an edit has no such child, and
// TypingTarget then returns the box itself.
constexpr int kComboEditId = 1001;
// Bits 30 and 31 of a key message's lParam: the key was down before, and is now being released.
constexpr LPARAM kKeyUpBits = static_cast<LPARAM>(0xC0000000u);
// Bit 29, the context code: Alt is held while the key is pressed.
constexpr LPARAM kAltBit = static_cast<LPARAM>(0x20000000u);

// A client rectangle starts at (0, 0), so right and bottom are its width and height: 80 by 25
// gives (40, 12).
POINT CenterOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return POINT{client.right / 2, client.bottom / 2};
}

// `button` is the button's own flag for a press and 0 for its release, as the released button no
// longer counts as held. Alt has no MK_ flag, so kAlt changes nothing here.
WPARAM MouseKeys(unsigned modifiers, WPARAM button) {
  WPARAM keys = button;
  if ((modifiers & HeadlessDriver::kShift) != 0) keys |= MK_SHIFT;
  if ((modifiers & HeadlessDriver::kControl) != 0) keys |= MK_CONTROL;
  return keys;
}

// Skips each '&' and keeps the character after it unread: "&Save" gives "Save" and "A && B" gives
// "A & B". A lone '&' at the very end stays.
win32::WideString WithoutMnemonic(const win32::WideString& text) {
  win32::WideString plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == _T('&') && at + 1 < text.size()) ++at;
    plain.push_back(text[at]);
  }
  return plain;
}

// Where a person types into the control: a combo box's edit, or the control itself.
HWND TypingTarget(HWND control) {
  if (win32::HasWindowClass(control, WC_COMBOBOXW)) {
    if (HWND edit = GetDlgItem(control, kComboEditId)) return edit;
  }
  return control;
}

bool Key(UINT message, UINT virtualKey, bool up, bool alt) {
  // The low bits hold a repeat count of 1, so a release with Alt held is 0xE0000001.
  LPARAM lParam = 1 | (up ? kKeyUpBits : 0) | (alt ? kAltBit : 0);
  return InputRouter::Key(message, virtualKey, lParam);
}

std::vector<UINT> ModifierKeys(unsigned modifiers) {
  std::vector<UINT> keys;
  if ((modifiers & HeadlessDriver::kShift) != 0) keys.push_back(VK_SHIFT);
  if ((modifiers & HeadlessDriver::kControl) != 0) keys.push_back(VK_CONTROL);
  if ((modifiers & HeadlessDriver::kAlt) != 0) keys.push_back(VK_MENU);
  return keys;
}

bool RowPoint(HWND list, int row, POINT& point) {
  RECT rect{};
  // LVM_GETITEMRECT reads from `left` which part of the row is wanted, then overwrites it with the
  // answer. It gives FALSE for a row that does not exist.
  rect.left = LVIR_LABEL;
  if (SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)) == FALSE) {
    return false;
  }
  point = POINT{rect.left + 4, (rect.top + rect.bottom) / 2};
  return true;
}

// Looks at direct children only and takes the first whose whole text matches, case included.
HWND FindButton(HWND dialog, win32::WideStringView text) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (win32::HasWindowClass(child, WC_BUTTONW) && WithoutMnemonic(win32::ReadWindowText(child)) == text) return child;
  }
  return nullptr;
}

}  // namespace

bool HeadlessDriver::Click(HWND window) { return ClickAt(window, CenterOf(window)); }

bool HeadlessDriver::ClickAt(HWND window, POINT client, unsigned modifiers) {
  return InputRouter::Click(window, WM_LBUTTONDOWN, MouseKeys(modifiers, MK_LBUTTON), WM_LBUTTONUP,
                            MouseKeys(modifiers, 0), client);
}

bool HeadlessDriver::DoubleClickAt(HWND window, POINT client) {
  if (!ClickAt(window, client)) return false;
  // The first click may have closed the window. The second half is then skipped, and the gesture
  // still counts as delivered.
  if (IsWindow(window)) InputRouter::Click(window, WM_LBUTTONDBLCLK, MK_LBUTTON, WM_LBUTTONUP, 0, client);
  return true;
}

bool HeadlessDriver::RightClickAt(HWND window, POINT client) {
  return InputRouter::Click(window, WM_RBUTTONDOWN, MK_RBUTTON, WM_RBUTTONUP, 0, client);
}

bool HeadlessDriver::TypeText(HWND control, win32::WideStringView text) {
  HWND target = TypingTarget(control);
  RECT client{};
  GetClientRect(target, &client);
  // At the right end of the control, so the caret lands after the text.
  if (!ClickAt(target, POINT{client.right > 1 ? client.right - 1 : 0, client.bottom / 2})) return false;
  for (WCHAR c : text) {
    // Stops at the first character dropped; those typed before it stay in the control.
    if (!InputRouter::Key(WM_CHAR, c, 1)) return false;
  }
  return true;
}

bool HeadlessDriver::ReplaceText(HWND control, win32::WideStringView text) {
  HWND target = TypingTarget(control);
  if (!ClickAt(target, CenterOf(target))) return false;
  // Home puts the caret at the start and Shift+End selects from there, so the first character
  // typed replaces the selection. With an empty text nothing is typed, and the old text is left
  // selected.
  if (!PressKey(VK_HOME) || !PressKey(VK_END, kShift)) return false;
  for (WCHAR c : text) {
    if (!InputRouter::Key(WM_CHAR, c, 1)) return false;
  }
  return true;
}

bool HeadlessDriver::PressKey(UINT virtualKey, unsigned modifiers) {
  bool alt = (modifiers & kAlt) != 0;
  // F10 is a system key, as keys pressed with Alt are.
  bool system = alt || virtualKey == VK_F10;
  // Modifiers go down first and come up last. Alt+S is WM_SYSKEYDOWN for VK_MENU, WM_SYSKEYDOWN
  // and WM_SYSKEYUP for S, then WM_SYSKEYUP for VK_MENU.
  std::vector<UINT> held = ModifierKeys(modifiers);
  for (UINT key : held) {
    if (!Key(key == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, key, false, key == VK_MENU)) return false;
  }
  bool delivered = Key(system ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, false, alt);
  if (delivered) Key(system ? WM_SYSKEYUP : WM_KEYUP, virtualKey, true, alt);
  // Runs even when the key itself was dropped, so that the modifiers do not stay held for later
  // input.
  for (auto key = held.rbegin(); key != held.rend(); ++key) {
    Key(*key == VK_MENU ? WM_SYSKEYUP : WM_KEYUP, *key, true, false);
  }
  return delivered;
}

bool HeadlessDriver::PressButton(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  return button != nullptr && Click(button);
}

bool HeadlessDriver::PressButton(HWND dialog, win32::WideStringView text) {
  HWND button = FindButton(dialog, text);
  return button != nullptr && Click(button);
}

bool HeadlessDriver::ChooseComboEntry(HWND combo, int index) {
  if (!InputRouter::Accepts(combo) || index < 0 || index >= SendMessageW(combo, CB_GETCOUNT, 0, 0)) return false;
  // A list already open is not clicked, since a click on the button would close it.
  if (SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) == FALSE) {
    // On the drop-down button, about a square at the right end of the box.
    RECT client{};
    GetClientRect(combo, &client);
    // For a box 120 wide and 24 high the click lands at (108, 12); the max keeps x from going
    // negative in a very narrow box.
    if (!ClickAt(combo, POINT{std::max<LONG>(client.right - client.bottom / 2, 0), client.bottom / 2})) return false;
  }
  return PickOpenComboEntry(combo, index);
}

bool HeadlessDriver::SelectListRow(HWND list, int row, unsigned modifiers) {
  POINT point{};
  return RowPoint(list, row, point) && ClickAt(list, point, modifiers);
}

bool HeadlessDriver::RightClickListRow(HWND list, int row) {
  POINT point{};
  return RowPoint(list, row, point) && RightClickAt(list, point);
}

bool HeadlessDriver::DoubleClickListRow(HWND list, int row) {
  POINT point{};
  return RowPoint(list, row, point) && DoubleClickAt(list, point);
}

}  // namespace win32
