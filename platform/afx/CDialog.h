// CDialog: a dialog window object. The template is a dialog resource, found through the
// resource chain of the current module state (AfxFindResourceHandle) when DoModal or Create
// runs, or a template in memory (InitModalIndirect, CreateIndirect). DoModal runs the window
// system's modal loop (DialogBoxIndirectParamW); Create makes a modeless dialog
// (CreateDialogIndirectParamW). The object subclasses its dialog window when WM_INITDIALOG
// arrives, so every message after it reaches WindowProc and the message map; the dialog
// manager's own handling stays behind it (DefWindowProc).
//
// The base map sends IDOK to OnOK and IDCANCEL to OnCancel.
//
// Virtual slots after CWnd's, in this order: DoModal, OnInitDialog, OnOK, OnCancel.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/Dialog.h"

class AFX_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
  ~CDialog() override;

  // Uses the template in memory for DoModal; the caller keeps it alive while it runs.
  BOOL InitModalIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent = nullptr);

  // Runs the dialog modally; the result given to EndDialog, or -1 when the template is missing
  // or the dialog cannot be made. The owner window's object hears BeginModalState and
  // EndModalState around the loop.
  virtual INT_PTR DoModal();

  // A modeless dialog from the template; FALSE when it cannot be made.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
  BOOL CreateIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent = nullptr);

  // After the controls exist: moves the members into the controls. TRUE lets the dialog
  // manager give the focus to the first control.
  virtual BOOL OnInitDialog();
  // UpdateData(TRUE), and EndDialog(IDOK) when it succeeds.
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int result);

  // Moves the focus as Tab and Shift+Tab do, or to a control.
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id);

  // For a modeless dialog, the dialog manager's keyboard handling.
  BOOL PreTranslateMessage(MSG* message) override;

  // The template named and the owner given at construction.
  LPCTSTR m_lpszTemplateName = nullptr;
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // The template to build from: the one in memory, else the named resource; null when the
  // resource chain has no such dialog. *instance is the module it comes from.
  LPCDLGTEMPLATEW FindTemplate(LPCTSTR name, HINSTANCE* instance) const;
  BOOL CreateFrom(LPCDLGTEMPLATEW dialogTemplate, HINSTANCE instance, CWnd* parent);

  LPCDLGTEMPLATEW m_lpDialogTemplate = nullptr;

  friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

// The dialog procedure of every CDialog: on WM_INITDIALOG (lParam: the object) subclasses the
// dialog with the object and answers OnInitDialog; every other message is left to the dialog
// manager (FALSE), since the object has seen it already through AfxWndProc.
AFX_API INT_PTR CALLBACK AfxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
