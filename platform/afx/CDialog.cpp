/*
 * Builds dialogs from a template and ties each window to its object while the window is being
 * created. DoModal and CreateFrom pass the object as the creation parameter; AfxDlgProc gets it
 * back with WM_INITDIALOG, attaches it and calls OnInitDialog, which fills the controls. From then
 * on IDOK and IDCANCEL reach OnOK and OnCancel through the message map, and both can end in
 * EndDialog, whose result DoModal returns.
 */
#include "platform/afx/CDialog.h"

#include "platform/afx/AfxHandleMaps.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateChain.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Resources.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// Calls the owner's modal-state hooks around a modal loop, on every way out of it.
class ModalStateScope {
 public:
  explicit ModalStateScope(CWnd* owner) : owner_(owner) {
    // The owner may be null, as when no window is active or the owner window has no permanent
    // object.
    if (owner_ != nullptr) owner_->BeginModalState();
  }
  ~ModalStateScope() {
    if (owner_ != nullptr) owner_->EndModalState();
  }
  ModalStateScope(const ModalStateScope&) = delete;
  ModalStateScope& operator=(const ModalStateScope&) = delete;

 private:
  CWnd* owner_;
};

// The common controls a template may hold (list views among them), registered before a dialog
// is made, as the class library does for its dialogs; registering again is harmless.
void RegisterCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent)
    : m_lpszTemplateName(templateName), m_pParentWnd(parent) {
  // MAKEINTRESOURCE(101) gives help id 101; a real string name leaves the id at 0.
  if (IS_INTRESOURCE(templateName)) m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(templateName));
}

CDialog::~CDialog() = default;

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent) {
  if (dialogTemplate == nullptr) return FALSE;
  // Only the pointer is kept, and FindTemplate prefers it to a named resource from here on.
  m_lpDialogTemplate = dialogTemplate;
  m_pParentWnd = parent;
  return TRUE;
}

LPCDLGTEMPLATEW CDialog::FindTemplate(LPCTSTR name, HINSTANCE* instance) const {
  *instance = AfxGetResourceHandle();
  if (m_lpDialogTemplate != nullptr) return m_lpDialogTemplate;
  if (name == nullptr) return nullptr;
  *instance = AfxFindResourceHandle(name, RT_DIALOG);
  HRSRC resource = ::FindResourceW(*instance, name, RT_DIALOG);
  if (resource == nullptr) return nullptr;
  HGLOBAL data = ::LoadResource(*instance, resource);
  // LockResource only yields a pointer into the loaded module, so there is nothing to unlock or
  // free afterwards.
  return data == nullptr ? nullptr : static_cast<LPCDLGTEMPLATEW>(::LockResource(data));
}

INT_PTR CDialog::DoModal() {
  HINSTANCE instance = nullptr;
  LPCDLGTEMPLATEW dialogTemplate = FindTemplate(m_lpszTemplateName, &instance);
  if (dialogTemplate == nullptr) return -1;
  RegisterCommonControls();
  HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : ::GetActiveWindow();
  INT_PTR result = -1;
  {
    // The inner block runs EndModalState as soon as the loop ends, before the temporary maps are
    // freed.
    ModalStateScope modalState(FromHandlePermanent(owner));
    result = ::DialogBoxIndirectParamW(instance, dialogTemplate, owner, &AfxDlgProc,
                                       reinterpret_cast<LPARAM>(this));
  }
  AfxFreeTempMapsAtIdle();
  return result;
}

BOOL CDialog::CreateFrom(LPCDLGTEMPLATEW dialogTemplate, HINSTANCE instance, CWnd* parent) {
  // An object stands for one window at a time, so a second create is refused while m_hWnd is set.
  if (dialogTemplate == nullptr || m_hWnd != nullptr) return FALSE;
  RegisterCommonControls();
  m_pParentWnd = parent;
  HWND dialog = ::CreateDialogIndirectParamW(instance, dialogTemplate,
                                             parent != nullptr ? parent->m_hWnd : nullptr,
                                             &AfxDlgProc, reinterpret_cast<LPARAM>(this));
  // AfxDlgProc attaches the object during the create call, so an m_hWnd that differs means the
  // attachment failed.
  return dialog != nullptr && m_hWnd == dialog;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCEW(templateId), parent); }

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
  HINSTANCE instance = nullptr;
  m_lpszTemplateName = templateName;
  return CreateFrom(FindTemplate(templateName, &instance), instance, parent);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent) {
  return CreateFrom(dialogTemplate, AfxGetResourceHandle(), parent);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed validation leaves the dialog open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

// With lParam 0, wParam is a direction: 0 moves to the next control, nonzero to the previous one.
void CDialog::NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }

void CDialog::PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  // A nonzero lParam makes wParam a window handle instead of a direction.
  if (control != nullptr) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }

BOOL CDialog::PreTranslateMessage(MSG* message) {
  if (message == nullptr || m_hWnd == nullptr) return FALSE;
  // TRUE means the message was already translated and dispatched here, so the caller must not
  // dispatch it again.
  return ::IsDialogMessageW(m_hWnd, message);
}

INT_PTR CALLBACK AfxDlgProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  auto* object = reinterpret_cast<CDialog*>(lParam);
  if (object == nullptr || !object->SubclassWindow(dialog)) return TRUE;
  // Called directly: passed through WindowProc it would come back here from the dialog manager.
  CTempMapLock temporaries;
  return object->OnInitDialog();
}
