// The last step of a person's choice in a combo box whose list is open: the pick of the entry,
// after which the list is closed, the selection is the entry's, and the parent has heard
// CBN_SELENDOK, CBN_CLOSEUP and CBN_SELCHANGE, in that order. Where the list is a window of its own (Windows:
// ComboPickWindows.cpp) the entry is clicked in it; our window system draws the list inside
// the box (ComboPick.cpp), so the pick is what the list reports.
#pragma once

#include "platform/win32/WindowTypes.h"

namespace win32 {

// Picks entry `index` (which exists) of the combo box, whose list is open; false when the pick
// did not reach the list.
bool PickOpenComboEntry(HWND combo, int index);

}  // namespace win32
