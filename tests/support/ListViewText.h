// Reading a list view as a user sees it, through the messages a console sends it: how many
// rows it has and the text of a cell. Shared by the tests of every dialog and page with a list.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace testsupport {

// The rows of the list view; 0 for a window that is not one.
int ListRowCount(HWND list);

// The text of the row's cell in the column (0: the item itself); empty where there is none.
std::u16string ListCellText(HWND list, int row, int column = 0);

// The texts of the column, row by row.
std::vector<std::u16string> ListColumnTexts(HWND list, int column = 0);

}  // namespace testsupport
