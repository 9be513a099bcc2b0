// Acting on windows as a person would, for tests and scripted console runs: clicks, typing,
// keys, choosing combo box entries and list rows. Every action is the input a person's hands
// cause, given through the input router (platform/extras/InputRouter.h): input for a disabled
// or hidden window is dropped and the action answers false. Nothing here calls a window's
// code directly, so a dialog reacts exactly as it would to a person.
#pragma once

#include "platform/extras/TextEdges.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

class HeadlessDriver {
 public:
  // The modifier keys held down during an action.
  enum Modifiers : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };

  // A left click (WM_LBUTTONDOWN, WM_LBUTTONUP) at the centre of the window, or at a point of
  // its client area.
  static bool Click(HWND window);
  static bool ClickAt(HWND window, POINT client, unsigned modifiers = kNone);
  static bool DoubleClickAt(HWND window, POINT client);
  // A right click (WM_RBUTTONDOWN, WM_RBUTTONUP) at a point of the window's client area.
  static bool RightClickAt(HWND window, POINT client);

  // Clicks into the control (a combo box: into its edit) to give it the focus with the caret
  // after its text, and types each character (WM_CHAR).
  static bool TypeText(HWND control, win32::WideStringView text);
  // As TypeText, after selecting the whole text (Home, Shift+End) so the typing replaces it.
  static bool ReplaceText(HWND control, win32::WideStringView text);

  // Presses and releases a key (with modifiers) for the window with the focus; Alt makes it a
  // system key, as Alt+mnemonic is.
  static bool PressKey(UINT virtualKey, unsigned modifiers = kNone);

  // Clicks the dialog's button with the id, or with the text (its '&' left out).
  static bool PressButton(HWND dialog, int id);
  static bool PressButton(HWND dialog, win32::WideStringView text);

  // Opens the combo box's list with a click and picks the entry, as a person's choice does:
  // the selection changes and the parent hears CBN_SELENDOK, CBN_CLOSEUP and CBN_SELCHANGE
  // (ComboPick.h). False for an entry that is not there.
  static bool ChooseComboEntry(HWND combo, int index);

  // Clicks (right-clicks, double-clicks) a list view row on its label.
  static bool SelectListRow(HWND list, int row, unsigned modifiers = kNone);
  static bool RightClickListRow(HWND list, int row);
  static bool DoubleClickListRow(HWND list, int row);
};

}  // namespace win32
