/*
 * Drives a report list view through window messages, turning UTF-8 texts into UTF-16 on the way
 * in. Columns come first: SetColumns leaves their count in columns_, and SetRows cuts each row to
 * that count, so rows set before any columns add nothing. The selection is kept by the control,
 * which Selected asks afresh on each call.
 */
#include "console/ScreenListView.h"

#include <algorithm>

#include "platform/extras/TextEdges.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

ScreenListView::ScreenListView(HWND parent, int id, const RECT& place)
    : list_(CreateWindowExW(0, WC_LISTVIEWW, _T(""),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                LVS_SHOWSELALWAYS,
                            place.left, place.top, place.right - place.left,
                            place.bottom - place.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr)) {
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

void ScreenListView::SetColumns(const std::vector<ScreenColumn>& columns) {
  // Columns go from the last down, so the indexes still to be deleted do not shift: of three
  // columns, 2, 1 and 0 go, and columns_ ends at 0, from where the inserts count up again.
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  while (columns_ > 0) SendMessageW(list_, LVM_DELETECOLUMN, static_cast<WPARAM>(--columns_), 0);
  for (const ScreenColumn& column : columns) {
    // A named buffer, because pszText is a non-const pointer that must stay valid until the
    // message returns.
    win32::WideString heading = win32::Utf8ToUtf16(column.heading);
    LVCOLUMNW added{};
    added.mask = LVCF_TEXT | LVCF_WIDTH;
    added.cx = column.width;
    added.pszText = heading.data();
    SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(columns_++),
                 reinterpret_cast<LPARAM>(&added));
  }
}

void ScreenListView::SetRows(const std::vector<std::vector<std::string>>& rows, int keep) {
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t at = 0; at < rows.size(); ++at) {
    const std::size_t columns = std::min(rows[at].size(), static_cast<std::size_t>(columns_));
    for (std::size_t column = 0; column < columns; ++column) {
      win32::WideString text = win32::Utf8ToUtf16(rows[at][column]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(at);
      item.iSubItem = static_cast<int>(column);
      item.pszText = text.data();
      // Column 0 has to come first: it inserts the row on which the later columns' texts are set.
      SendMessageW(list_, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW,
                   column == 0 ? 0 : static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
    }
  }
  // A keep outside the rows falls on the nearest one: with 3 rows, 5 becomes 2 and -1 becomes 0.
  if (!rows.empty()) Select(std::clamp(keep, 0, static_cast<int>(rows.size()) - 1));
}

std::optional<int> ScreenListView::Selected() const {
  // Starting from -1 searches from the first row on; the answer is -1 when none is selected.
  const LRESULT row = SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
  if (row < 0) return std::nullopt;
  return static_cast<int>(row);
}

void ScreenListView::Select(int row) {
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
  SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}
