/*
 * Reads a list view through window messages alone, and builds a column's texts from one row count
 * followed by one cell request per row.
 */
#include "tests/support/ListViewText.h"

#include "platform/win32/CommCtrl.h"
#include "platform/win32/Window.h"

namespace testsupport {

int ListRowCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

std::u16string ListCellText(HWND list, int row, int column) {
  // Zeroed so that an unanswered request reads as empty text; longer cells are cut to 255
  // characters.
  WCHAR text[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

std::vector<std::u16string> ListColumnTexts(HWND list, int column) {
  std::vector<std::u16string> texts;
  const int rows = ListRowCount(list);
  for (int row = 0; row < rows; ++row) texts.push_back(ListCellText(list, row, column));
  return texts;
}

}  // namespace testsupport
