/*
 * Remembers which control an exchange touched last, so that a failed validation can lead the user
 * back to it. A routine calls a Prepare method before it works on a control; Fail then relies on
 * the handle and edit flag left there.
 */
#include "platform/afx/CDataExchange.h"

#include <string>

#include "platform/afx/AfxContractFault.h"
#include "platform/afx/CUserException.h"
#include "platform/afx/CWnd.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (control == nullptr) {
    AfxContractFault(("data exchange with control " + std::to_string(id) +
                      ", which the window does not have").c_str());
  }
  m_hWndLastControl = control;
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  // Set after PrepareCtrl, which clears the flag.
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  // When members go into controls the focus stays put, but the exception is still thrown.
  if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}
