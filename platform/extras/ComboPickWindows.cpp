#include "platform/extras/ComboPick.h"

#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {

bool PickOpenComboEntry(HWND combo, int index) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (!GetComboBoxInfo(combo, &info) || info.hwndList == nullptr) return false;
  // Scrolled into view first, as a person scrolls the list to the entry.
  SendMessageW(info.hwndList, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
  RECT item{};
  if (SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) ==
      LB_ERR) {
    return false;
  }
  return HeadlessDriver::ClickAt(info.hwndList, POINT{item.left + 2, (item.top + item.bottom) / 2});
}

}  // namespace win32
