// CDataExchange: the context of one data exchange (CWnd::UpdateData): its direction, the
// window whose controls are exchanged, and the last control a routine prepared, where Fail
// puts the focus back.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/win32/WindowTypes.h"

class CWnd;

class AFX_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);

  // The control with the id, noted as the last one prepared. A missing control is a broken
  // contract of the window's DoDataExchange and stops the program with its id named.
  HWND PrepareCtrl(int id);
  // As PrepareCtrl, for an edit control, whose text Fail selects.
  HWND PrepareEditCtrl(int id);
  // Puts the focus back in the last control prepared (selecting an edit's text) and throws
  // the CUserException that makes UpdateData answer FALSE.
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;  // TRUE: controls into members, with validation
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
};
