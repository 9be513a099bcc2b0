// Windows: window classes, creating and destroying windows, their procedures and the values
// stored with them, their family (parent and children in z-order, owner and owned windows),
// text, enabled and visible state, keyboard focus, activation and geometry.
//
// A window belongs to a class; the class names its window procedure, and one dispatcher calls
// that procedure for every message sent or dispatched to the window (Messages.h). Creating a
// window sends WM_NCCREATE and WM_CREATE with its CREATESTRUCTW; destroying it sends WM_DESTROY
// to it and then to its children, and WM_NCDESTROY to the children and last to the window
// itself. A handle is never reused, so a stale handle finds nothing; a window being destroyed
// from inside one of its own messages stays valid until that message returns.
//
// The window system belongs to the user-interface thread: call it from that thread only.
#pragma once

#include "platform/win32/WindowTypes.h"

// Window styles.
#define WS_OVERLAPPED 0x00000000u
#define WS_TABSTOP 0x00010000u
#define WS_MAXIMIZEBOX 0x00010000u
#define WS_GROUP 0x00020000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_THICKFRAME 0x00040000u
#define WS_SYSMENU 0x00080000u
#define WS_HSCROLL 0x00100000u
#define WS_VSCROLL 0x00200000u
#define WS_DLGFRAME 0x00400000u
#define WS_BORDER 0x00800000u
#define WS_CAPTION 0x00C00000u
#define WS_MAXIMIZE 0x01000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_DISABLED 0x08000000u
#define WS_VISIBLE 0x10000000u
#define WS_MINIMIZE 0x20000000u
#define WS_CHILD 0x40000000u
#define WS_POPUP 0x80000000u
#define WS_CHILDWINDOW WS_CHILD
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)

// Extended window styles.
#define WS_EX_DLGMODALFRAME 0x00000001u
#define WS_EX_NOPARENTNOTIFY 0x00000004u
#define WS_EX_TOPMOST 0x00000008u
#define WS_EX_TRANSPARENT 0x00000020u
#define WS_EX_TOOLWINDOW 0x00000080u
#define WS_EX_WINDOWEDGE 0x00000100u
#define WS_EX_CLIENTEDGE 0x00000200u
#define WS_EX_CONTEXTHELP 0x00000400u
#define WS_EX_RIGHT 0x00001000u
#define WS_EX_RTLREADING 0x00002000u
#define WS_EX_LEFTSCROLLBAR 0x00004000u
#define WS_EX_CONTROLPARENT 0x00010000u
#define WS_EX_STATICEDGE 0x00020000u
#define WS_EX_APPWINDOW 0x00040000u

// Class styles.
#define CS_VREDRAW 0x0001u
#define CS_HREDRAW 0x0002u
#define CS_DBLCLKS 0x0008u
#define CS_OWNDC 0x0020u
#define CS_CLASSDC 0x0040u
#define CS_PARENTDC 0x0080u
#define CS_NOCLOSE 0x0200u
#define CS_SAVEBITS 0x0800u
#define CS_GLOBALCLASS 0x4000u

#define CW_USEDEFAULT (static_cast<int>(0x80000000u))

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// Window value indexes. Non-negative indexes address the window's extra bytes (cbWndExtra).
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_ID (-12)
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWLP_USERDATA (-21)
#define GWL_USERDATA (-21)

// Dialog values, in the extra bytes of every dialog window.
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC (DWLP_MSGRESULT + static_cast<int>(sizeof(LRESULT)))
#define DWLP_USER (DWLP_DLGPROC + static_cast<int>(sizeof(DLGPROC)))
#define DLGWINDOWEXTRA 30

// GetWindow relations.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6

// GetAncestor relations.
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

// SetWindowPos placement and flags.
#define HWND_TOP (reinterpret_cast<HWND>(0))
#define HWND_BOTTOM (reinterpret_cast<HWND>(1))
#define HWND_TOPMOST (reinterpret_cast<HWND>(-1))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(-2))
#define SWP_NOSIZE 0x0001u
#define SWP_NOMOVE 0x0002u
#define SWP_NOZORDER 0x0004u
#define SWP_NOREDRAW 0x0008u
#define SWP_NOACTIVATE 0x0010u
#define SWP_FRAMECHANGED 0x0020u
#define SWP_SHOWWINDOW 0x0040u
#define SWP_HIDEWINDOW 0x0080u
#define SWP_NOCOPYBITS 0x0100u
#define SWP_NOOWNERZORDER 0x0200u
#define SWP_NOSENDCHANGING 0x0400u

// Errors of the window functions.
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_INVALID_CURSOR_HANDLE 1402L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_INVALID_INDEX 1413L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_WINDOW_OF_OTHER_THREAD 1408L
#define ERROR_NO_WILDCARD_CHARACTERS 1417L
#define ERROR_NOT_CHILD_WINDOW 1442L
#define ERROR_STACK_OVERFLOW 1001L
#define ERROR_CONTROL_ID_NOT_FOUND 1421L

struct WNDCLASSEXW {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
  HICON hIconSm;
};
using LPWNDCLASSEXW = WNDCLASSEXW*;

struct CREATESTRUCTW {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};
using LPCREATESTRUCTW = CREATESTRUCTW*;

// Registers a window class; its name (case-insensitive) is then known to CreateWindowExW for
// this instance (every instance with CS_GLOBALCLASS). Returns the class atom, or 0 with
// ERROR_CLASS_ALREADY_EXISTS, or ERROR_INVALID_PARAMETER for a wrong cbSize, a missing
// procedure or name.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);

// Removes the class of this instance. FALSE with ERROR_CLASS_DOES_NOT_EXIST, or
// ERROR_CLASS_HAS_WINDOWS while windows of the class exist.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);

// Fills `windowClass` (cbSize must be set) with the class as CreateWindowExW would find it for
// this instance, system classes included. FALSE with ERROR_CLASS_DOES_NOT_EXIST.
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSEXW windowClass);

// Creates a window of a registered class. For a WS_CHILD window `parent` is its parent
// (required) and `menu` carries its id; for any other `parent` is its owner (a child given as
// owner stands for its top-level window). Sends WM_NCCREATE and WM_CREATE (lParam: the
// CREATESTRUCTW); FALSE from the first or -1 from the second destroys the window and returns
// null. A WS_VISIBLE window is shown after WM_CREATE. Null with ERROR_CANNOT_FIND_WND_CLASS or
// ERROR_INVALID_WINDOW_HANDLE.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID parameter);

// Destroys the window's owned windows, then the window and its children: WM_DESTROY parent
// first, WM_NCDESTROY children first and the window last. Focus and activation inside move out.
// FALSE with ERROR_INVALID_WINDOW_HANDLE when it is not a window.
BOOL DestroyWindow(HWND window);

// TRUE while the handle names a window that has not finished being destroyed.
BOOL IsWindow(HWND window);

// The default processing of every message a window procedure does not handle itself.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Calls `procedure` (a window procedure, such as the one a subclass replaced) with the message.
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam);

// The values of a window: GWL_STYLE, GWL_EXSTYLE, GWLP_ID, GWLP_WNDPROC, GWLP_USERDATA,
// GWLP_HINSTANCE, GWLP_HWNDPARENT, or a non-negative byte offset into the class's window extra
// bytes (DWLP_* for dialogs). Setting returns the previous value; setting GWLP_WNDPROC
// subclasses the window. 0 with ERROR_INVALID_WINDOW_HANDLE or ERROR_INVALID_INDEX (the
// previous value may be 0 as well: clear the last error first to tell them apart).
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG GetWindowLongW(HWND window, int index);
LONG SetWindowLongW(HWND window, int index, LONG value);

// The window's text, through WM_GETTEXT, WM_GETTEXTLENGTH and WM_SETTEXT: at most
// maxCount - 1 characters and a terminator are copied; the count copied is returned.
int GetWindowTextW(HWND window, LPWSTR text, int maxCount);
int GetWindowTextLengthW(HWND window);
BOOL SetWindowTextW(HWND window, LPCWSTR text);

// Copies the window's class name as GetWindowTextW copies text.
int GetClassNameW(HWND window, LPWSTR className, int maxCount);

// The parent of a child window, the owner of a WS_POPUP window, null otherwise.
HWND GetParent(HWND window);

// The window related to `window` as `relation` (GW_*) says, or null.
HWND GetWindow(HWND window, UINT relation);

// The parent (GA_PARENT), the top-level window (GA_ROOT) or the top of the owner chain
// (GA_ROOTOWNER); null for a bad handle.
HWND GetAncestor(HWND window, UINT relation);

// TRUE when `window` is a descendant of `parent` along parent links.
BOOL IsChild(HWND parent, HWND window);

// Calls `callback` for every descendant of `parent`, depth first in z-order, until it answers
// FALSE. The windows are listed before the first call, so the callback may destroy windows.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam);

// Enables or disables the window for input; sends WM_ENABLE when the state changes and takes
// the focus away from a window being disabled. Returns nonzero when it was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);

// TRUE when the window is enabled (not WS_DISABLED).
BOOL IsWindowEnabled(HWND window);

// Shows (every command but SW_HIDE) or hides the window, sending WM_SHOWWINDOW when the state
// changes; hiding a window moves the focus out of it. Returns nonzero when it was visible.
BOOL ShowWindow(HWND window, int command);

// TRUE when the window and all its ancestors are visible.
BOOL IsWindowVisible(HWND window);

// Gives the keyboard focus to the window (null: to nobody), activating its top-level window;
// sends WM_KILLFOCUS to the window losing it and WM_SETFOCUS to the one gaining it. Returns
// the window that had the focus; null (and nothing changes) when the window or an ancestor is
// disabled.
HWND SetFocus(HWND window);

// The window with the keyboard focus, or null.
HWND GetFocus();

// The active top-level window, or null.
HWND GetActiveWindow();

// Activates the top-level window of `window` (WM_ACTIVATE to the one deactivated and to the
// one activated) and returns the previously active window.
HWND SetActiveWindow(HWND window);

// The window that captures the mouse, or null; SetCapture returns the previous one.
HWND SetCapture(HWND window);
HWND GetCapture();
BOOL ReleaseCapture();

// The client area (origin 0, 0) and the window's rectangle in screen coordinates.
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL GetWindowRect(HWND window, LPRECT rect);

// Converts points between a window's client coordinates and the screen's.
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);

// The window rectangle needed for the client rectangle `rect` with these styles.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);

// Moves and sizes the window (a child in its parent's client coordinates), sending
// WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED and with them WM_MOVE and WM_SIZE.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

// The id of a child window; 0 for a top-level window or a bad handle.
int GetDlgCtrlID(HWND control);

// The help context id of a window (the helpID of a DLGTEMPLATEEX item), 0 when none.
BOOL SetWindowContextHelpId(HWND window, DWORD contextId);
DWORD GetWindowContextHelpId(HWND window);

// What WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED carry.
struct WINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
};
using LPWINDOWPOS = WINDOWPOS*;

// What WM_STYLECHANGING and WM_STYLECHANGED carry (wParam: GWL_STYLE or GWL_EXSTYLE).
struct STYLESTRUCT {
  DWORD styleOld;
  DWORD styleNew;
};
using LPSTYLESTRUCT = STYLESTRUCT*;

#define ERROR_TLW_WITH_WSCHILD 1406L
