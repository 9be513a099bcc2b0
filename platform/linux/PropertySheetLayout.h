// The property sheet's own dialog: its template (a tab control and the OK, Cancel, Apply and
// Help buttons, in that order of navigation) and its layout around the largest page.
#pragma once

#include <vector>

#include "platform/win32/WindowTypes.h"

namespace win32 {

// The ids Windows gives the sheet's tab control and Apply button.
inline constexpr int kSheetTabId = 0x3020;
inline constexpr int kApplyNowId = 0x3021;

// The template of a sheet; the bytes may be changed (PSCB_PRECREATE) before the sheet is made.
std::vector<BYTE> SheetTemplate();

// Sizes the tab control to show a page of `pageUnits` dialog units below its tabs, puts the
// buttons in a row under it and the sheet around both; returns where pages go, in the sheet's
// client coordinates.
RECT LayOutSheet(HWND sheet, SIZE pageUnits);

}  // namespace win32
