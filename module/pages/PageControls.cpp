/*
 * Looks controls up by id on each call and skips those that are not there, so a page can pass ids
 * its template may lack. The list forms repeat the single ones, and the warning by string id loads
 * its text and goes through the one that takes text.
 */
#include "module/pages/PageControls.h"

#include "client/programcall/PcErrorRecord.h"
#include "platform/afx/AfxMessageBox.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

void EnableControl(const CWnd& page, int id, BOOL enable) {
  if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(enable);
}

void ShowControl(const CWnd& page, int id, BOOL show) {
  if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableControls(const CWnd& page, std::initializer_list<int> ids, BOOL enable) {
  for (int id : ids) EnableControl(page, id, enable);
}

void ShowControls(const CWnd& page, std::initializer_list<int> ids, BOOL show) {
  for (int id : ids) ShowControl(page, id, show);
}

void FixEdit(const CWnd& page, int id) {
  CWnd* edit = page.GetDlgItem(id);
  if (edit == nullptr) return;
  // Read-only and not disabled: the text can still be selected and copied.
  edit->SendMessage(EM_SETREADONLY, TRUE);
  edit->ModifyStyle(WS_TABSTOP, 0);
}

void FocusControl(const CWnd& page, int id) {
  if (CWnd* control = page.GetDlgItem(id)) control->SetFocus();
}

void WarnAndFocus(const CWnd& page, const CString& text, int focusId) {
  // The box is modal, so the focus moves only after the user has closed it.
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
  FocusControl(page, focusId);
}

void WarnAndFocus(const CWnd& page, UINT stringId, int focusId) {
  WarnAndFocus(page, LoadPageString(stringId), focusId);
}

CString LoadPageString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

void ReturnDefaultToControlOne(const CWnd& page, int buttonId) {
  if (CWnd* button = page.GetDlgItem(buttonId)) {
    // Posted, not sent, so the style changes are handled after the message now being processed;
    // the TRUE asks for a redraw.
    button->PostMessage(BM_SETSTYLE, BS_PUSHBUTTON, MAKELPARAM(TRUE, 0));
  }
  if (CWnd* first = page.GetDlgItem(IDOK)) {
    first->PostMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, MAKELPARAM(TRUE, 0));
  }
}

void ShowAndDeleteError(PcErrorRecord* error, HWND owner) {
  if (PcIsValidErrorRecord(error)) error->show(owner, 0);
  PcDeleteErrorRecord(error);
}
