// CComboBox: the window object of a "ComboBox" control. Indexes are 0-based; CB_ERR (-1)
// answers a missing entry.
#pragma once

#include "platform/afx/CWnd.h"

class AFX_API CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  CComboBox() = default;
  ~CComboBox() override;

  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  // The entry's text; empty (and CB_ERR answered) for a missing entry.
  int GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  // The first entry after `startAfter` (-1: from the top) that begins with the text, or equals
  // it, without regard to case.
  int FindString(int startAfter, LPCTSTR text) const;
  int FindStringExact(int startAfter, LPCTSTR text) const;
  // Selects the first entry that begins with the text; its index, or CB_ERR.
  int SelectString(int startAfter, LPCTSTR text);
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  // Limits what the user can type into the edit to `maxChars` characters.
  BOOL LimitText(int maxChars);
};
