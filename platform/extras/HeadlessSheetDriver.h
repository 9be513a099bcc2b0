// Acting on a property sheet as a person would: picking a page by clicking its tab and pressing
// the sheet's OK, Cancel, Apply and Help buttons, all through HeadlessDriver's clicks, so the
// sheet and its pages hear exactly what a person's input makes them hear. The queries ask the
// sheet with its own messages. Written against the Windows API alone.
#pragma once

#include "platform/win32/WindowTypes.h"

namespace win32 {

class HeadlessSheetDriver {
 public:
  // The id Windows gives a sheet's Apply button.
  static constexpr int kApplyNowId = 0x3021;

  // Clicks the tab of page `index`; false when there is no such tab or the click was dropped
  // (whether the page then shows is the sheet's and the pages' decision).
  static bool SwitchToPage(HWND sheet, int index);

  // Clicks the button; false when it is missing, hidden or disabled.
  static bool PressOk(HWND sheet);
  static bool PressCancel(HWND sheet);
  static bool PressApply(HWND sheet);
  static bool PressHelp(HWND sheet);

  // The page shown: its dialog, and its index (the tab selected).
  static HWND CurrentPage(HWND sheet);
  static int CurrentPageIndex(HWND sheet);

  // The sheet's tab control and Apply button.
  static HWND TabControl(HWND sheet);
  static HWND ApplyButton(HWND sheet);
};

}  // namespace win32
