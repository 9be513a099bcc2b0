// CListCtrl: the window object of a list view ("SysListView32") in report mode: columns, rows
// with their texts, states and item data, and the selection.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/afx/Position.h"
#include "platform/win32/CommCtrl.h"

class AFX_API CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)

 public:
  CListCtrl() = default;
  ~CListCtrl() override;

  // The new column's index, or -1.
  int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1,
                   int subItem = -1);
  BOOL DeleteColumn(int column);
  int GetColumnWidth(int column) const;
  BOOL SetColumnWidth(int column, int width);

  // The new row's index, or -1.
  int InsertItem(int row, LPCTSTR text);
  int InsertItem(const LVITEMW* item);
  BOOL DeleteItem(int row);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemText(int row, int subItem, LPCTSTR text);
  CString GetItemText(int row, int subItem) const;
  BOOL SetItemData(int row, DWORD_PTR data);
  DWORD_PTR GetItemData(int row) const;
  UINT GetItemState(int row, UINT mask) const;
  BOOL SetItemState(int row, UINT state, UINT mask);

  UINT GetSelectedCount() const;
  // The next row after `start` (-1: from the top) with the LVNI_ flags, or -1.
  int GetNextItem(int start, int flags) const;
  // Walks the selected rows: a null position when none is selected.
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;

  DWORD GetExtendedStyle() const;
  DWORD SetExtendedStyle(DWORD style);
};
