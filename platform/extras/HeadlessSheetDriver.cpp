/*
 * Finds a sheet's buttons by control id and its tabs by their rectangles, and clicks them through
 * HeadlessDriver. A true result says that the click was delivered, not that the sheet closed or
 * changed page; CurrentPageIndex tells which tab is selected afterwards.
 */
#include "platform/extras/HeadlessSheetDriver.h"

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/InputRouter.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

// Asks the router first, so a hidden or disabled button is refused before any click is tried.
bool Press(HWND sheet, int id) {
  HWND button = GetDlgItem(sheet, id);
  return button != nullptr && InputRouter::Accepts(button) && HeadlessDriver::Click(button);
}

}  // namespace

bool HeadlessSheetDriver::SwitchToPage(HWND sheet, int index) {
  HWND tab = TabControl(sheet);
  RECT rect{};
  if (tab == nullptr ||
      SendMessageW(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) == FALSE) {
    return false;
  }
  // The middle of the tab: one from (10, 2) to (70, 22) is clicked at (40, 12).
  return HeadlessDriver::ClickAt(tab, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

bool HeadlessSheetDriver::PressOk(HWND sheet) { return Press(sheet, IDOK); }
bool HeadlessSheetDriver::PressCancel(HWND sheet) { return Press(sheet, IDCANCEL); }
bool HeadlessSheetDriver::PressApply(HWND sheet) { return Press(sheet, kApplyNowId); }
bool HeadlessSheetDriver::PressHelp(HWND sheet) { return Press(sheet, IDHELP); }

HWND HeadlessSheetDriver::CurrentPage(HWND sheet) {
  return reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

int HeadlessSheetDriver::CurrentPageIndex(HWND sheet) {
  HWND tab = TabControl(sheet);
  // -1 stands both for a sheet without a tab control and for a tab control with no tab selected.
  return tab != nullptr ? static_cast<int>(SendMessageW(tab, TCM_GETCURSEL, 0, 0)) : -1;
}

HWND HeadlessSheetDriver::TabControl(HWND sheet) {
  return reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
}

HWND HeadlessSheetDriver::ApplyButton(HWND sheet) { return GetDlgItem(sheet, kApplyNowId); }

}  // namespace win32
