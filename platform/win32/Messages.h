// Window messages: their numbers, the message structure, sending (a direct call of the window
// procedure through the dispatcher) and posting (the thread's queue, read by GetMessageW and
// PeekMessageW and handed to the window procedure by DispatchMessageW), keyboard translation,
// the key state, and the notification header of WM_NOTIFY.
//
// The queue belongs to the user-interface thread. When it is empty, GetMessageW asks the
// presenter (platform/extras/Presenter.h) for the next input instead of waiting for a person.
#pragma once

#include "platform/win32/WindowTypes.h"

#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_SHOWWINDOW 0x0018
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_NEXTDLGCTL 0x0028
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_HELP 0x0053
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_GETDLGCODE 0x0087
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_CLEAR 0x0303
#define WM_USER 0x0400
#define WM_APP 0x8000

#define WM_KEYFIRST WM_KEYDOWN
#define WM_KEYLAST 0x0109
#define WM_MOUSEFIRST WM_MOUSEMOVE
#define WM_MOUSELAST 0x020E

// WM_ACTIVATE states.
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_SETICON and WM_GETICON kinds.
#define ICON_SMALL 0
#define ICON_BIG 1

// WM_SIZE kinds.
#define SIZE_RESTORED 0

// WM_SYSCOMMAND commands.
#define SC_CLOSE 0xF060
#define SC_KEYMENU 0xF100

// WM_ENTERIDLE sources.
#define MSGF_DIALOGBOX 0
#define MSGF_MENU 2

// Mouse key flags in wParam of mouse messages.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// Virtual keys.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_EXECUTE 0x2B
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_APPS 0x5D
#define VK_F1 0x70
#define VK_F4 0x73
#define VK_F10 0x79

// PeekMessageW options.
#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u
#define PM_NOYIELD 0x0002u

#define ERROR_NOT_ENOUGH_QUOTA 1816L

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
using LPMSG = MSG*;

// The header every WM_NOTIFY message starts with.
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};
using LPNMHDR = NMHDR*;

// Calls the window's procedure with the message and returns its result; 0 with
// ERROR_INVALID_WINDOW_HANDLE when it is not a window.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Puts the message at the end of the queue (a null window: a message for the thread). FALSE
// with ERROR_INVALID_WINDOW_HANDLE when it is not a window.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Posts WM_QUIT with `exitCode`; it is retrieved after every message already queued.
void PostQuitMessage(int exitCode);

// Takes the next message for `window` (null: any) within the filter range (0, 0: all) off the
// queue. With the queue empty the presenter is asked for input. Returns 0 for WM_QUIT, -1 when
// `window` is not a window or the presenter had no input, nonzero otherwise.
BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax);

// As GetMessageW without waiting: FALSE when nothing matches. PM_NOREMOVE leaves the message
// in the queue.
BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);

// Posts the character message (WM_CHAR, WM_SYSCHAR) a key message stands for; TRUE when it did.
BOOL TranslateMessage(const MSG* message);

// Hands a retrieved message to its window's procedure and returns the result.
LRESULT DispatchMessageW(const MSG* message);

// The state of a key as far as the messages retrieved so far tell: the high bit set while it
// is down.
SHORT GetKeyState(int virtualKey);

// The time (milliseconds) and cursor position of the last message retrieved.
LONG GetMessageTime();
DWORD GetMessagePos();
// The cursor position in screen coordinates: where the last mouse input was given.
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
