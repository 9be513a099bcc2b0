/*
 * Connects window handles to C++ objects and routes window messages to them. Attach enters the
 * object in the permanent handle map and marks the window with its module state; AfxWndProc reads
 * that mark, makes the state current, looks the object up and lets WindowProc try the message
 * handlers before the default procedure. The message being handled and the window whose
 * notifications are locked out are thread-local, and scope objects restore them so that nested
 * calls work. WM_NCDESTROY ends the connection.
 */
#include "platform/afx/CWnd.h"

#include <vector>

#include "platform/afx/AfxHandleMaps.h"
#include "platform/afx/CDataExchange.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CMenu.h"
#include "platform/afx/CUserException.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateGuard.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Menu.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// The message being handled, for CWnd::Default; messages nest, so each call keeps the one it
// interrupted.
struct CurrentMessage {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
thread_local CurrentMessage currentMessage;

// If the handler of message A sends message B, the scope for B saves A and puts it back when B
// returns, so a later Default in A's handler still passes on A.
class CurrentMessageScope {
 public:
  CurrentMessageScope(UINT message, WPARAM wParam, LPARAM lParam) : saved_(currentMessage) {
    currentMessage = {message, wParam, lParam};
  }
  ~CurrentMessageScope() { currentMessage = saved_; }
  CurrentMessageScope(const CurrentMessageScope&) = delete;
  CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

 private:
  CurrentMessage saved_;
};

// The window whose control notifications are dropped while UpdateData writes its controls.
thread_local HWND lockoutNotifyWindow = nullptr;

class NotifyLockout {
 public:
  explicit NotifyLockout(HWND window) : saved_(lockoutNotifyWindow) { lockoutNotifyWindow = window; }
  ~NotifyLockout() { lockoutNotifyWindow = saved_; }
  NotifyLockout(const NotifyLockout&) = delete;
  NotifyLockout& operator=(const NotifyLockout&) = delete;

 private:
  HWND saved_;
};

}  // namespace

CWnd::~CWnd() {
  if (m_hWnd != nullptr && m_pModuleState != nullptr) {
    // The object goes first: its window must not keep a procedure that reaches it.
    AFX_MAINTAIN_STATE2 state(m_pModuleState);
    // Under AfxWndProc this call delivers WM_NCDESTROY, and OnNcDestroy then detaches the object,
    // which is why m_hWnd is tested again below. Derived parts are already destroyed, so virtual
    // calls made by these messages reach CWnd's own versions.
    if (FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
  }
  if (m_hWnd != nullptr) Detach();
}

CWnd* CWnd::FromHandle(HWND window) { return AfxGetHandleMaps().windows.FromHandle(window); }

CWnd* CWnd::FromHandlePermanent(HWND window) {
  return AfxGetHandleMaps().windows.LookupPermanent(window);
}

BOOL CWnd::Attach(HWND window) {
  if (m_hWnd != nullptr || !::IsWindow(window)) return FALSE;
  if (!AfxGetHandleMaps().windows.AttachPermanent(window, this)) return FALSE;
  // The map entry was made under the module state current now. That state is kept on the window
  // and in the object, because later lookups and Detach must run under the same one.
  AfxSetWindowOwnerState(window, AfxGetModuleState());
  m_hWnd = window;
  m_pModuleState = AfxGetModuleState();
  return TRUE;
}

HWND CWnd::Detach() {
  HWND window = m_hWnd;
  if (window == nullptr) return nullptr;
  if (m_pModuleState != nullptr) {
    AFX_MAINTAIN_STATE2 state(m_pModuleState);
    // Only the object that the map names for this handle may remove the entry and the owner mark.
    if (FromHandlePermanent(window) == this) {
      AfxGetHandleMaps().windows.DetachPermanent(window, this);
      AfxSetWindowOwnerState(window, nullptr);
    }
  }
  m_hWnd = nullptr;
  m_pModuleState = nullptr;
  return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
  if (!Attach(window)) return FALSE;
  // Runs with the object attached but the old procedure still in place. Attaching has to come
  // before the swap: AfxWndProc gives messages of a window without owner or object to
  // DefWindowProcW, passing over the old procedure.
  PreSubclassWindow();
  auto previous = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  // Were AfxWndProc stored as its own predecessor, DefWindowProc would call back into it without
  // end.
  if (previous != &AfxWndProc) m_pfnSuper = previous;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (parent == nullptr) return FALSE;
  HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return control != nullptr && SubclassWindow(control);
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd == nullptr) return nullptr;
  // Restored while m_hWnd is still set, since Detach clears it.
  if (m_pfnSuper != nullptr) {
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
  }
  return Detach();
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::DestroyWindow() { return m_hWnd != nullptr && ::DestroyWindow(m_hWnd); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A WNDPROC read from a window can be a special handle instead of an address, when ANSI and
  // Unicode procedures mix, so it has to go through CallWindowProcW.
  if (m_pfnSuper != nullptr) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// Passes on the message as it arrived, whatever the handler did to its own arguments. The record
// belongs to the thread, not to the window, so call this only while handling a message of this
// window; otherwise another window's message would be sent on.
LRESULT CWnd::Default() {
  return DefWindowProc(currentMessage.message, currentMessage.wParam, currentMessage.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT answer = 0;
  BOOL handled = FALSE;
  // Commands and notifications are told apart by id and code as well, so they go on to OnCmdMsg
  // instead of the plain lookup by message number.
  if (message == WM_COMMAND) {
    handled = OnCommand(wParam, lParam);
    answer = handled ? 1 : 0;
  } else if (message == WM_NOTIFY) {
    handled = OnNotify(wParam, lParam, &answer);
  } else if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, 0, 0)) {
    AfxHandlerCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    DispatchEntry(*entry, call);
    answer = call.result;
    handled = TRUE;
  }
  // An unhandled message leaves the caller's result as it was; OnNotify, too, writes only to the
  // local answer.
  if (handled && result != nullptr) *result = answer;
  return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // With a control handle in lParam, wParam 0x03000065 means id 0x65 (101) and code 0x0300. With
  // lParam 0 the high word is ignored.
  UINT id = LOWORD(wParam);
  // Menus and accelerators send codes 0 and 1: both are commands. Controls send their own.
  int code = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
  // Writing a control in UpdateData can send its change notification back here. Answering TRUE
  // drops it before any handler or the default procedure sees it. The null test keeps a detached
  // object from matching the null that stands for no lockout.
  if (lParam != 0 && lockoutNotifyWindow == m_hWnd && m_hWnd != nullptr) return TRUE;
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header == nullptr || header->hwndFrom == nullptr) return FALSE;
  // Unlike in OnCommand, a locked-out notification counts as unhandled and still reaches
  // DefWindowProc.
  if (lockoutNotifyWindow == m_hWnd && m_hWnd != nullptr) return FALSE;
  *result = 0;
  AFX_NOTIFY notify{result, header};
  auto id = static_cast<UINT>(header->idFrom);
  // The code is cut to 16 bits and WM_NOTIFY (0x004E) goes above it: NM_CLICK, -2, becomes
  // 0x004EFFFE. The high word keeps it apart from command codes, which fit in 16 bits.
  int code = MAKELONG(static_cast<WORD>(header->code), WM_NOTIFY);
  return OnCmdMsg(id, code, &notify, nullptr);
}

void CWnd::PostNcDestroy() {}

void CWnd::OnNcDestroy() {
  if (m_pfnSuper != nullptr && ::IsWindow(m_hWnd)) {
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  }
  m_pfnSuper = nullptr;
  Detach();
  // Comes last because an override may delete the object; neither this method nor its callers
  // touch the object afterwards.
  PostNcDestroy();
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  // Reading sets no lockout, and inside an outer write it lifts that one until this call returns.
  NotifyLockout lockout(saveAndValidate ? nullptr : m_hWnd);
  try {
    DoDataExchange(&exchange);
  } catch (const CUserException&) {
    // The failing routine has told the user already and put the focus in its control.
    return FALSE;
  }
  return TRUE;
}

void CWnd::BeginModalState() {}

void CWnd::EndModalState() {}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowTextW(m_hWnd, text != nullptr ? text : _T("")); }

int CWnd::GetWindowText(LPTSTR text, int maxCount) const {
  return ::GetWindowTextW(m_hWnd, text, maxCount);
}

void CWnd::GetWindowText(CString& text) const {
  int length = ::GetWindowTextLengthW(m_hWnd);
  // Windows may report a length larger than the text it then copies, so the string is cut to the
  // copied count below. For length 5 the call gets 6, the extra place being the terminator's.
  LPWSTR buffer = text.GetBufferSetLength(length);
  int copied = ::GetWindowTextW(m_hWnd, buffer, length + 1);
  text.ReleaseBuffer(copied);
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }

// The answer is the earlier state, not success: non-zero if the window was disabled before.
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }

CWnd* CWnd::GetTopWindow() const { return GetWindow(GW_CHILD); }

CWnd* CWnd::GetNextWindow(UINT relation) const { return GetWindow(relation); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }

DWORD CWnd::GetExStyle() const {
  return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
}

namespace {

BOOL ModifyWindowLong(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
  auto style = static_cast<DWORD>(::GetWindowLongW(window, index));
  // Removal comes first, so a bit named in both ends up set: style 0110 with remove 0010 and add
  // 0011 gives 0111.
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongW(window, index, static_cast<LONG>(changed));
  // A changed frame style shows only after a SetWindowPos with SWP_FRAMECHANGED, which the caller
  // passes in flags. The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE.
  if (flags != 0) {
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  }
  return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  return ModifyWindowLong(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL big) const {
  return reinterpret_cast<HICON>(SendMessage(WM_GETICON, big ? ICON_BIG : ICON_SMALL));
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  // The control keeps the handle itself, not a copy, so the font must outlive its use there. A
  // null handle selects the system font.
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr),
              redraw);
}

CFont* CWnd::GetFont() const {
  auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  return CFont::FromHandle(font);
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }

void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  return ::MessageBoxW(m_hWnd, text, caption != nullptr ? caption : AfxGetAppName(), type);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  // Emptied first, so a missing control gives an empty text and 0, not the caller's old content.
  text.Empty();
  if (CWnd* control = GetDlgItem(id)) control->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetDlgItemTextW(m_hWnd, id, text); }

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }

UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }

// This and the next three base handlers hand the message on through Default, so an override that
// calls its base keeps the default behaviour.
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }

void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }

void CWnd::OnDestroy() { Default(); }

void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }

CWnd* AfxWindowFromMessage(WPARAM handle) { return CWnd::FromHandle(reinterpret_cast<HWND>(handle)); }

CMenu* AfxMenuFromMessage(WPARAM handle) { return CMenu::FromHandle(reinterpret_cast<HMENU>(handle)); }

LRESULT AfxCallWndProc(CWnd* window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  CurrentMessageScope current(message, wParam, lParam);
  LRESULT result = window->WindowProc(message, wParam, lParam);
  // The handlers see WM_NCDESTROY before the connection is cut. The handle is compared because a
  // handler may already have detached the object.
  if (message == WM_NCDESTROY && window->m_hWnd == handle) window->OnNcDestroy();
  return result;
}

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  AFX_MODULE_STATE* owner = AfxGetWindowOwnerState(window);
  if (owner == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  AFX_MAINTAIN_STATE2 state(owner);
  // Locals are destroyed in reverse order, so this ends while the owner's module state is still
  // current.
  CTempMapLock temporaries;
  CWnd* object = CWnd::FromHandlePermanent(window);
  if (object == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = AfxCallWndProc(object, window, message, wParam, lParam);
  // A modal loop gone idle: unless an outer message of the module is still being handled.
  if (message == WM_ENTERIDLE) AfxFreeTempMapsAtIdle(1);
  return result;
}
