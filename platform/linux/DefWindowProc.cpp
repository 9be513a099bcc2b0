// The default processing of window messages, and calling a window procedure by address.
#include "platform/linux/MenuBar.h"
#include "platform/linux/WindowAccess.h"
#include "platform/linux/WindowDispatch.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/Messages.h"

namespace {

using win32::WindowRecord;

// A null text clears the title. The new text is stored before the notification goes out, so a
// listener reads the current value.
LRESULT SetText(HWND window, LPCWSTR text) {
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr) return FALSE;
  record->text = text != nullptr ? text : u"";
  win32::Notify(win32::WindowEventKind::kTextChanged, window);
  return TRUE;
}

// Any kind other than ICON_BIG uses the small slot. The replaced handle goes back to the sender
// and is not destroyed here.
LRESULT SetIcon(WindowRecord& record, WPARAM kind, HICON icon) {
  HICON& slot = kind == ICON_BIG ? record.bigIcon : record.smallIcon;
  HICON previous = slot;
  slot = icon;
  return reinterpret_cast<LRESULT>(previous);
}

// Help and context menus travel up: from a child to its parent, from a top-level window to its
// owner.
LRESULT PassUp(const WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND next = (record.style & WS_CHILD) != 0 ? record.parent : record.owner;
  // WM_HELP may cross from a top-level window to its owner, but WM_CONTEXTMENU stops at the
  // top-level window.
  if (next == nullptr || (message == WM_CONTEXTMENU && (record.style & WS_CHILD) == 0)) return 0;
  return SendMessageW(next, message, wParam, lParam);
}

// F1: the window with the focus hears WM_HELP about itself.
LRESULT SendHelp(HWND window) {
  HELPINFO help{};
  help.cbSize = sizeof(HELPINFO);
  help.iContextType = HELPINFO_WINDOW;
  help.iCtrlId = GetDlgCtrlID(window);
  help.hItemHandle = window;
  help.dwContextId = GetWindowContextHelpId(window);
  GetCursorPos(&help.MousePos);
  return SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
}

// F10 opens the top-level window's menu bar; Shift-F10 (and the Application key) asks the
// window for its context menu, at (-1, -1) as keyboard requests come.
LRESULT SystemKey(HWND window, WPARAM key) {
  if (key != VK_F10) return 0;
  // The high bit of the key state means the key is down; the low bit is only its toggle.
  if ((GetKeyState(VK_SHIFT) & 0x8000) != 0) {
    return SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), static_cast<LPARAM>(-1));
  }
  HWND root = GetAncestor(window, GA_ROOT);
  // An lParam of 0 opens the menu bar without a mnemonic; MenuMnemonic sends the letter in the
  // same place.
  return SendMessageW(root != nullptr ? root : window, WM_SYSCOMMAND, SC_KEYMENU, 0);
}

// Alt with a letter that no control took opens the menu bar's menu of that mnemonic.
LRESULT MenuMnemonic(HWND window, WPARAM character) {
  if (character == u' ') return 0;  // Alt-Space is the window menu, which dialogs here lack
  HWND root = GetAncestor(window, GA_ROOT);
  return SendMessageW(root != nullptr ? root : window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(character));
}

LRESULT SendContextMenu(HWND window, LPARAM clientPoint) {
  // The casts to SHORT keep the sign: with a captured mouse, a point left of the client area
  // arrives as 0xFFFF and must read as -1, not 65535.
  POINT point{static_cast<SHORT>(LOWORD(clientPoint)), static_cast<SHORT>(HIWORD(clientPoint))};
  ClientToScreen(window, &point);
  return SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window),
                      MAKELPARAM(point.x, point.y));
}

// Derives WM_MOVE and WM_SIZE from a finished position change, skipping whichever the flags say
// did not happen. WM_MOVE carries the origin of the client area, not of the frame, in the parent's
// client coordinates when there is a parent. WM_SIZE carries the client width and height. A window
// that handles WM_WINDOWPOSCHANGED without calling DefWindowProcW gets neither from here.
void SendMoveAndSize(HWND window, const WINDOWPOS& position) {
  if ((position.flags & SWP_NOMOVE) == 0) {
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HWND parent = GetAncestor(window, GA_PARENT);
    if (parent != nullptr) ScreenToClient(parent, &origin);
    SendMessageW(window, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  }
  if ((position.flags & SWP_NOSIZE) == 0) {
    RECT client{};
    GetClientRect(window, &client);
    SendMessageW(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  }
}

}  // namespace

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr) return 0;
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      // A window created with a null name keeps the text its record already has.
      if (create != nullptr && create->lpszName != nullptr) record->text = create->lpszName;
      return TRUE;
    }
    case WM_SETTEXT: return SetText(window, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETTEXT:
      return win32::CopyText(record->text, reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(record->text.size());
    // Closing destroys the window by default. Dialogs with a DialogState answer WM_CLOSE in their
    // own default processing, so they are not destroyed by this case.
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are reserved, so they are masked off before
      // comparing: 0xF063 counts as SC_CLOSE, 0xF060. The close may destroy the window, and
      // nothing after it touches the record.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageW(window, WM_CLOSE, 0, 0);
      if ((wParam & 0xFFF0) == SC_KEYMENU) win32::TrackMenuBar(window, static_cast<WCHAR>(lParam));
      return 0;
    case WM_SYSKEYDOWN: return SystemKey(window, wParam);
    case WM_SYSCHAR: return MenuMnemonic(window, wParam);
    case WM_SETICON: return SetIcon(*record, wParam, reinterpret_cast<HICON>(lParam));
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? record->bigIcon : record->smallIcon);
    case WM_HELP:
    case WM_CONTEXTMENU: return PassUp(*record, message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_F1) return SendHelp(window);
      if (wParam == VK_APPS) {
        // An lParam of -1 has 0xFFFF in both words, which reads as the point (-1, -1) and marks a
        // request from the keyboard.
        return SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), static_cast<LPARAM>(-1));
      }
      return 0;
    case WM_RBUTTONUP: return SendContextMenu(window, lParam);
    case WM_WINDOWPOSCHANGED:
      if (lParam != 0) SendMoveAndSize(window, *reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    default: return 0;
  }
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
  return win32::CallProcedure(procedure, window, message, wParam, lParam);
}
