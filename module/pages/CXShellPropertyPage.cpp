/*
 * Carries a property page from its descriptor to a live dialog and on to deletion. The constructor
 * stores the object's own address in the descriptor, the sheet hands that address back to the two
 * static callbacks, and PageDialogProc attaches the object to the dialog window. From then on
 * messages pass through WindowProc, and OnNotify turns the sheet's notifications into calls of the
 * virtual handlers and stores their answers. OnInitPage queries the system handle that OnOK later
 * reads, so without it OnOK has nothing to report.
 */
#include "module/pages/CXShellPropertyPage.h"

#include <cstring>
#include <optional>

#include "client/console/ConsoleItemContext.h"
#include "client/console/ConsoleSystemName.h"
#include "client/console/ConsoleSystemQueries.h"
#include "client/core/CoreDialogFont.h"
#include "client/core/CorePageFlags.h"
#include "client/programcall/PcErrorRecord.h"
#include "module/pages/PageHelp.h"
#include "platform/afx/AfxOleLock.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateGuard.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(CXShellPropertyPage, CWnd)

BEGIN_MESSAGE_MAP(CXShellPropertyPage, CWnd)
  ON_WM_HELPINFO()
  ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

// Every page has help and hears its creation and release.
constexpr DWORD kPageFlags = PSP_HASHELP | PSP_USECALLBACK;

// A page's help button topic is its template number past this base.
constexpr DWORD kPageHelpTopicBase = 0x20000;

// Answers to the sheet's notifications.
constexpr LRESULT kRefuseActivation = -1;
// PSN_KILLACTIVE and PSN_QUERYCANCEL read nonzero as a refusal, the reverse of the handlers' TRUE,
// so OnNotify translates instead of passing the BOOL on.
constexpr LRESULT kKeepPage = 1;
constexpr LRESULT kRefuseCancel = 1;

BOOL CALLBACK SetFontOnChild(HWND child, LPARAM font) {
  ::SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), MAKELPARAM(TRUE, 0));
  // TRUE keeps the enumeration going; FALSE would leave the remaining children in their old font.
  return TRUE;
}

// Compares the class-library name of the object, not the window class, and needs an exact match: a
// class derived from CStatic with a runtime class of its own does not count as static text.
bool IsStaticText(const CWnd& control) {
  return std::strcmp(control.GetRuntimeClass()->m_lpszClassName, "CStatic") == 0;
}

CXShellPropertyPage* PageOf(const PROPSHEETPAGEW* descriptor) {
  return descriptor != nullptr ? reinterpret_cast<CXShellPropertyPage*>(descriptor->lParam)
                               : nullptr;
}

}  // namespace

// The module state is switched first because AfxGetResourceHandle must answer this module's
// handle, where the dialog template is looked up. The reference and the module lock taken here are
// given back in the destructor.
CXShellPropertyPage::CXShellPropertyPage(WORD templateId, IUnknown* object) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  dataObject = object;
  if (dataObject != nullptr) dataObject->AddRef();
  // 52 bytes is this size on 32-bit Windows; the macro gives the same members' size here.
  pageDescriptor.dwSize = PROPSHEETPAGEW_V3_SIZE;
  pageDescriptor.dwFlags = CoreAdjustPageFlags(kPageFlags);
  pageDescriptor.hInstance = AfxGetResourceHandle();
  pageDescriptor.pszTemplate = MAKEINTRESOURCEW(templateId);
  pageDescriptor.pfnDlgProc = &PageDialogProc;
  // The only link from the sheet's callbacks back to this object; PageOf reads it.
  pageDescriptor.lParam = reinterpret_cast<LPARAM>(this);
  pageDescriptor.pfnCallback = &PageCallback;
  AfxOleLockApp();
}

CXShellPropertyPage::~CXShellPropertyPage() {
  visibleControls.reset();
  enabledControls.reset();
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (dataObject != nullptr) dataObject->Release();
  dataObject = nullptr;
  AfxOleUnlockApp();
}

HPROPSHEETPAGE CXShellPropertyPage::CreatePage(AddPageFunction addPage, LPARAM lParam) {
  HPROPSHEETPAGE page = ::CreatePropertySheetPageW(&pageDescriptor);
  if (page == nullptr) return nullptr;
  // Destroying a refused page runs PageCallback with PSPCB_RELEASE, so with autoDelete set the
  // object is already gone when null is returned. No member may be touched after that call.
  if (addPage == nullptr || !addPage(page, lParam)) {
    ::DestroyPropertySheetPage(page);
    return nullptr;
  }
  return page;
}

// Needs the dialog: m_hWnd is set when PageDialogProc attaches the window, and its parent is the
// sheet.
void CXShellPropertyPage::SetModified(BOOL changed) {
  ::SendMessageW(::GetParent(m_hWnd), changed ? PSM_CHANGED : PSM_UNCHANGED,
                 reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CXShellPropertyPage::CancelToClose() {
  ::SendMessageW(::GetParent(m_hWnd), PSM_CANCELTOCLOSE, 0, 0);
}

UINT CALLBACK CXShellPropertyPage::PageCallback(HWND, UINT message, PROPSHEETPAGEW* descriptor) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  switch (message) {
    case PSPCB_CREATE:
      // Zero here would stop the sheet from creating the page.
      return 1;
    case PSPCB_RELEASE: {
      CXShellPropertyPage* page = PageOf(descriptor);
      // The object must come from new while autoDelete is set. An owner that clears the flag has
      // to delete the page itself.
      if (page != nullptr && page->autoDelete) delete page;
      return 1;
    }
    default:
      return 0;
  }
}

INT_PTR CALLBACK CXShellPropertyPage::PageDialogProc(HWND window, UINT message, WPARAM,
                                                     LPARAM lParam) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Only WM_INITDIALOG is handled here, since its lParam carries the descriptor. Once
  // SubclassWindow has succeeded, the object's own WindowProc sees the messages first.
  if (message != WM_INITDIALOG) return 0;
  CXShellPropertyPage* page = PageOf(reinterpret_cast<const PROPSHEETPAGEW*>(lParam));
  if (page == nullptr || !page->SubclassWindow(window)) return FALSE;
  return page->OnInitPage();
}

BOOL CXShellPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Handlers in a message map come first; a notification they take never reaches the switch below.
  if (CWnd::OnNotify(wParam, lParam, result)) return TRUE;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr || result == nullptr) return FALSE;

  // Stays empty for PSN_RESET and PSN_HELP, which have no answer, so that the stored result is not
  // overwritten for them.
  std::optional<LRESULT> answer;
  switch (header->code) {
    case PSN_SETACTIVE:
      answer = OnSetActive() ? 0 : kRefuseActivation;
      break;
    case PSN_KILLACTIVE:
      answer = OnKillActive() ? 0 : kKeepPage;
      break;
    case PSN_APPLY:
      answer = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
      break;
    case PSN_RESET:
      OnReset();
      break;
    case PSN_HELP:
      SendMessage(WM_COMMAND, ID_HELP);
      break;
    case PSN_QUERYCANCEL:
      answer = OnQueryCancel() ? 0 : kRefuseCancel;
      break;
    default:
      return FALSE;
  }
  // The sheet reads a page's answer where a dialog keeps it; a handler that answers nothing
  // leaves the value there as it was.
  if (answer.has_value()) ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, *answer);
  *result = ::GetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT);
  return TRUE;
}

void CXShellPropertyPage::DoDataExchange(CDataExchange*) {}

void CXShellPropertyPage::BeginModalState() { ::EnableWindow(m_hWnd, FALSE); }

void CXShellPropertyPage::EndModalState() { ::EnableWindow(m_hWnd, TRUE); }

LRESULT CXShellPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return CWnd::WindowProc(message, wParam, lParam);
}

// The two lists work independently. With only 10190 in enabledControls and no visibleControls,
// control 10191 is disabled but stays on show. Controls that GetChildControls leaves out are not
// touched.
void CXShellPropertyPage::ApplyControlRestrictions() {
  std::unique_ptr<CPtrArray> controls = GetChildControls();
  if (controls == nullptr) return;
  for (int index = 0; index < controls->GetSize(); ++index) {
    auto* control = static_cast<CWnd*>(controls->GetAt(index));
    const auto id = static_cast<DWORD>(control->GetDlgCtrlID());
    if (!IsControlInList(id, enabledControls.get())) control->EnableWindow(FALSE);
    if (!IsControlInList(id, visibleControls.get())) control->ShowWindow(SW_HIDE);
  }
}

void CXShellPropertyPage::SetEnabledControls(std::unique_ptr<CDWordArray> ids) {
  if (ids != nullptr) enabledControls = std::move(ids);
}

void CXShellPropertyPage::SetVisibleControls(std::unique_ptr<CDWordArray> ids) {
  if (ids != nullptr) visibleControls = std::move(ids);
}

// The font comes last so that it reaches the controls after DoDataExchange has bound them. A
// derived page that calls this first can use its bound controls straight afterwards.
BOOL CXShellPropertyPage::OnInitPage() {
  QueryItemSystem();
  UpdateData(FALSE);
  ApplyConsoleFont();
  return TRUE;
}

BOOL CXShellPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CXShellPropertyPage::OnReset() { OnCancel(); }

void CXShellPropertyPage::OnOK() {
  if (consoleSystem == nullptr) return;
  // Taking the record removes it from the system, which is why the error appears once. The record
  // is let go before the system is released.
  PcErrorRecordOwner pending(consoleSystem->TakePendingError());
  PcErrorRecord* record = pending.record();
  if (record == nullptr) return;
  record->show(::GetActiveWindow(), 0);
  pending.reset();
  ConsoleReleaseSystem(consoleSystem);
}

void CXShellPropertyPage::OnCancel() {}

// Rewrites the controls from the members on each activation. OnKillActive has stored the user's
// input there, so entries survive a change of page, but a value set only in a control is lost.
BOOL CXShellPropertyPage::OnSetActive() {
  UpdateData(FALSE);
  return TRUE;
}

BOOL CXShellPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CXShellPropertyPage::OnQueryCancel() { return TRUE; }

BOOL CXShellPropertyPage::IsControlInList(DWORD id, const CDWordArray* ids) {
  if (ids == nullptr) return TRUE;
  for (int index = 0; index < ids->GetSize(); ++index) {
    if (ids->GetAt(index) == id) return TRUE;
  }
  return FALSE;
}

std::unique_ptr<CPtrArray> CXShellPropertyPage::GetChildControls() {
  HWND child = ::GetWindow(m_hWnd, GW_CHILD);
  if (child == nullptr) return nullptr;
  auto controls = std::make_unique<CPtrArray>();
  // Walks the direct children only, while ApplyConsoleFont's enumeration also reaches nested
  // windows and static texts.
  for (; child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    CWnd* control = CWnd::FromHandle(child);
    if (control != nullptr && !IsStaticText(*control)) controls->Add(control);
  }
  return controls;
}

void CXShellPropertyPage::ExchangeExtraData(CDataExchange*) {}

BOOL CXShellPropertyPage::OnHelpInfo(HELPINFO* info) {
  if (info != nullptr) ShowHelpTopic(static_cast<DWORD>(info->iCtrlId));
  return TRUE;
}

// For template 10144 the topic is 131072 + 10144 = 141216.
void CXShellPropertyPage::OnHelp() { ShowHelpTopic(kPageHelpTopicBase + TemplateId()); }

// Undoes MAKEINTRESOURCEW, which keeps the number in the low 16 bits of the pointer.
WORD CXShellPropertyPage::TemplateId() const {
  return static_cast<WORD>(reinterpret_cast<UINT_PTR>(pageDescriptor.pszTemplate));
}

// With an invalid item or an empty system name both handles stay null, and OnOK then returns at
// once.
void CXShellPropertyPage::QueryItemSystem() {
  ConsoleItemContext item(dataObject);
  if (!item.IsValid()) return;
  systemName = ConsoleConvertSystemName(item.SystemText()).c_str();
  if (systemName.IsEmpty()) return;
  ConsoleQuerySystem(m_hWnd, systemName, &consoleSystem);
  ConsoleQueryHostSystem(m_hWnd, systemName, &consoleSystemAux);
}

// The font is made once and kept in a member, because WM_SETFONT does not hand ownership to the
// controls: they go on using the handle while they are shown.
void CXShellPropertyPage::ApplyConsoleFont() {
  if (pageFont.GetSafeHandle() == nullptr) {
    LOGFONTW description{};
    CoreGetConsoleDialogFont(&description);
    pageFont.CreateFontIndirect(&description);
  }
  if (pageFont.GetSafeHandle() == nullptr) return;
  ::EnumChildWindows(m_hWnd, &SetFontOnChild, reinterpret_cast<LPARAM>(pageFont.GetSafeHandle()));
}

void CXShellPropertyPage::ShowHelpTopic(DWORD topic) { ShowPageHelpTopic(m_hWnd, topic); }
