// Help: WM_HELP and its HELPINFO (sent on F1 to the window with the focus, and passed on by
// DefWindowProcW to the parent or owner), and the two help viewers a program opens, WinHelpW
// and HtmlHelpW. The viewers are the presenter's: it records or shows each request.
#pragma once

#include "platform/win32/WindowTypes.h"

#define HELPINFO_WINDOW 0x0001
#define HELPINFO_MENUITEM 0x0002

struct HELPINFO {
  UINT cbSize;
  int iContextType;
  int iCtrlId;
  HANDLE hItemHandle;
  DWORD_PTR dwContextId;
  POINT MousePos;
};
using LPHELPINFO = HELPINFO*;

// WinHelpW commands.
#define HELP_CONTEXT 0x0001u
#define HELP_QUIT 0x0002u
#define HELP_INDEX 0x0003u
#define HELP_CONTENTS 0x0003u
#define HELP_HELPONHELP 0x0004u
#define HELP_CONTEXTPOPUP 0x0008u
#define HELP_CONTEXTMENU 0x000Au
#define HELP_FINDER 0x000Bu
#define HELP_WM_HELP 0x000Cu

// HtmlHelpW commands.
#define HH_DISPLAY_TOPIC 0x0000u
#define HH_HELP_FINDER 0x0000u
#define HH_DISPLAY_TOC 0x0001u
#define HH_DISPLAY_INDEX 0x0002u
#define HH_DISPLAY_SEARCH 0x0003u
#define HH_DISPLAY_TEXT_POPUP 0x000Eu
#define HH_HELP_CONTEXT 0x000Fu
#define HH_TP_HELP_CONTEXTMENU 0x0010u
#define HH_TP_HELP_WM_HELP 0x0011u
#define HH_CLOSE_ALL 0x0012u

// Opens the help file `file` as `command` says; TRUE once the presenter has taken the request.
// FALSE with ERROR_INVALID_PARAMETER for a missing file (HELP_QUIT needs none).
BOOL WinHelpW(HWND caller, LPCWSTR file, UINT command, ULONG_PTR data);

// Opens the compiled help file `file` as `command` says and returns the help window (HH_CLOSE_ALL
// closes it and returns null). Null for a missing file.
HWND HtmlHelpW(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);
