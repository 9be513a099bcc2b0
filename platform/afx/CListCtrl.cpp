/*
 * Turns method calls into LVM_ messages to the list view window, so the columns, rows, texts and
 * selection live in the control and this object keeps no copy of them. Structures start zeroed,
 * and their mask tells the control which fields count. A walk over the selected rows starts with
 * GetFirstSelectedItemPosition and repeats GetNextSelectedItem until the position is null; two
 * helpers convert between rows and positions.
 */
#include "platform/afx/CListCtrl.h"

#include <vector>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// A selection position is the row plus one, so row 0 is not the null position.
POSITION PositionOfRow(int row) {
  // The -1 that ends a GetNextItem search becomes null, which ends the caller's loop. Row 4
  // becomes position 5, and RowOfPosition turns 5 back into 4.
  return row < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(row) + 1);
}

int RowOfPosition(POSITION position) {
  return static_cast<int>(reinterpret_cast<UINT_PTR>(position)) - 1;
}

}  // namespace

CListCtrl::~CListCtrl() = default;

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem) {
  LVCOLUMNW description{};
  description.mask = LVCF_FMT | LVCF_TEXT;
  description.fmt = format;
  description.pszText = const_cast<LPWSTR>(heading);
  // A width or subItem of -1 means not given: its mask bit stays off, so the control ignores the
  // zero in that field.
  if (width != -1) {
    description.mask |= LVCF_WIDTH;
    description.cx = width;
  }
  if (subItem != -1) {
    description.mask |= LVCF_SUBITEM;
    description.iSubItem = subItem;
  }
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column),
                                      reinterpret_cast<LPARAM>(&description)));
}

BOOL CListCtrl::DeleteColumn(int column) {
  return SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)) != 0;
}

int CListCtrl::GetColumnWidth(int column) const {
  return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  return SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)) != 0;
}

int CListCtrl::InsertItem(int row, LPCTSTR text) {
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<LPWSTR>(text);
  return InsertItem(&item);
}

int CListCtrl::InsertItem(const LVITEMW* item) {
  return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::DeleteItem(int row) { return SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(row)) != 0; }

BOOL CListCtrl::DeleteAllItems() { return SendMessage(LVM_DELETEALLITEMS) != 0; }

int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

BOOL CListCtrl::SetItemText(int row, int subItem, LPCTSTR text) {
  // The row travels in wParam, so iItem stays zero, and this message needs no mask.
  LVITEMW item{};
  item.iSubItem = subItem;
  item.pszText = const_cast<LPWSTR>(text);
  return SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) != 0;
}

CString CListCtrl::GetItemText(int row, int subItem) const {
  // The control tells only how much it copied, so the buffer grows until the text fits.
  std::vector<WCHAR> buffer(64);
  for (;;) {
    LVITEMW item{};
    item.iSubItem = subItem;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    auto copied = static_cast<int>(
        SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
    // A count of size - 1 may be an exact fit or a cut text, so it is read again: 63 characters in
    // the first buffer of 64 cause one more pass with 128.
    if (copied < static_cast<int>(buffer.size()) - 1) return CString(buffer.data(), copied);
    buffer.resize(buffer.size() * 2);
  }
}

BOOL CListCtrl::SetItemData(int row, DWORD_PTR data) {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  item.lParam = static_cast<LPARAM>(data);
  return SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  // A failed read also gives 0, so callers can't tell it from a stored 0.
  if (SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) == 0) return 0;
  return static_cast<DWORD_PTR>(item.lParam);
}

UINT CListCtrl::GetItemState(int row, UINT mask) const {
  return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(row), mask));
}

BOOL CListCtrl::SetItemState(int row, UINT state, UINT mask) {
  LVITEMW item{};
  // Only the bits in mask change: LVIS_SELECTED in both selects the row, while a state of 0 with
  // that mask deselects it.
  item.state = state;
  item.stateMask = mask;
  return SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) != 0;
}

UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }

int CListCtrl::GetNextItem(int start, int flags) const {
  return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  return PositionOfRow(GetNextItem(-1, LVNI_SELECTED));
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  // The following row is looked up before this one is returned, so the caller may deselect the
  // returned row. With rows 2 and 5 selected, position 3 returns 2 and becomes 6, then returns 5
  // and becomes null. Deleting a row during the walk shifts the rows that the saved position
  // counts.
  int row = RowOfPosition(position);
  position = PositionOfRow(GetNextItem(row, LVNI_SELECTED));
  return row;
}

DWORD CListCtrl::GetExtendedStyle() const {
  return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  // A wParam of 0 makes the message replace all extended styles, so to add one, combine it with
  // GetExtendedStyle first. The result is the previous set.
  return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}
