// Windows: the in-process window system's handles and their state. Every window has a class
// name, a text, a style (WS_VISIBLE and WS_DISABLED in it hold the visible and enabled state),
// an id when it is a child, and a parent (child windows) or an owner (top-level windows). A
// parent keeps its children in z-order, first created first; destroying a window destroys its
// children and the windows it owns. Windows hold state only: there are no window procedures
// and no messages.
//
// The window system belongs to the user-interface thread: call it from that thread only.
#pragma once

#include "platform/win32/WinTypes.h"

struct HMENU__;
using HMENU = HMENU__*;

// Window styles.
#define WS_OVERLAPPED 0x00000000u
#define WS_TABSTOP 0x00010000u
#define WS_GROUP 0x00020000u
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

// GetWindowLongW indexes.
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_ID (-12)

#define ERROR_INVALID_INDEX 1413L
#define ERROR_INVALID_WINDOW_HANDLE 1400L

// Creates a window. For a WS_CHILD window `parent` is its parent (required) and `menu` carries
// its id; for any other `parent` is its owner (may be null). The position and size are kept for
// the presenters that draw. Null with ERROR_INVALID_WINDOW_HANDLE when `parent` is not a window
// or a child window has none.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID parameter);

// Destroys the window, its children and the windows it owns; an active window among them stops
// being active. FALSE with ERROR_INVALID_WINDOW_HANDLE when it is not a window.
BOOL DestroyWindow(HWND window);

// TRUE while the handle names a window that has not been destroyed.
BOOL IsWindow(HWND window);

// The active window, or null.
HWND GetActiveWindow();

// Makes the top-level window (a child's top-level ancestor) active; returns the previously
// active window. Null with ERROR_INVALID_WINDOW_HANDLE when it is not a window.
HWND SetActiveWindow(HWND window);

// Copies the window's text, at most maxCount - 1 characters and a terminator; returns the
// characters copied (0 for a bad handle, with ERROR_INVALID_WINDOW_HANDLE).
int GetWindowTextW(HWND window, LPWSTR text, int maxCount);

// The length of the window's text in characters; 0 for a bad handle.
int GetWindowTextLengthW(HWND window);

// Replaces the window's text (null: empty). FALSE for a bad handle.
BOOL SetWindowTextW(HWND window, LPCWSTR text);

// Copies the window's class name as GetWindowTextW copies its text.
int GetClassNameW(HWND window, LPWSTR className, int maxCount);

// The style (GWL_STYLE), extended style (GWL_EXSTYLE) or child id (GWL_ID) of the window.
// 0 with ERROR_INVALID_WINDOW_HANDLE or ERROR_INVALID_INDEX.
LONG GetWindowLongW(HWND window, int index);

// The parent of a child window, the owner of a WS_POPUP window, null for other windows and for
// bad handles.
HWND GetParent(HWND window);

// The id of a child window; 0 for a top-level window or a bad handle.
int GetDlgCtrlID(HWND window);

// Enables or disables the window for input; returns nonzero when it was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);

// TRUE when the window is enabled (not WS_DISABLED).
BOOL IsWindowEnabled(HWND window);

// Shows (every command but SW_HIDE) or hides the window; returns nonzero when it was visible
// before.
BOOL ShowWindow(HWND window, int command);

// TRUE when the window and all its ancestors are visible.
BOOL IsWindowVisible(HWND window);
