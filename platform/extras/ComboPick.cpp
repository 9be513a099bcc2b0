#include "platform/extras/ComboPick.h"

#include "platform/win32/Controls.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {

bool PickOpenComboEntry(HWND combo, int index) {
  // The pick in the open list, told as comctl32's list tells a click on an entry: the selection
  // is the entry's, the choice is taken (SELENDOK), the list closes (CLOSEUP), and then the
  // selection change is reported.
  HWND parent = GetAncestor(combo, GA_PARENT);
  auto id = static_cast<WORD>(GetDlgCtrlID(combo));
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
  if (!IsWindow(combo)) return true;
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  if (IsWindow(combo)) SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  return true;
}

}  // namespace win32
