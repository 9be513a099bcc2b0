/*
 * Forwards each call to the edit control as an EM_ message; the text, selection and modified flag
 * live in the control.
 */
#include "platform/afx/CEdit.h"

#include "platform/win32/Controls.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::~CEdit() = default;

void CEdit::SetLimitText(UINT maxChars) { SendMessage(EM_LIMITTEXT, maxChars); }

UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }

void CEdit::SetSel(int start, int end, BOOL) {
  // 0 and -1 select the whole text; a start of -1 removes the selection.
  SendMessage(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD startValue = 0;
  DWORD endValue = 0;
  // The control fills both 32-bit values through the pointers, since its packed return value has
  // only 16 bits for each.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&startValue), reinterpret_cast<LPARAM>(&endValue));
  start = static_cast<int>(startValue);
  end = static_cast<int>(endValue);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) {
  SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}

BOOL CEdit::GetModify() const { return SendMessage(EM_GETMODIFY) != 0; }

void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, modified); }

BOOL CEdit::SetReadOnly(BOOL readOnly) { return SendMessage(EM_SETREADONLY, readOnly) != 0; }
