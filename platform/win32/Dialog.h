// Dialog boxes: windows of the dialog class "#32770" built from a DLGTEMPLATE or DLGTEMPLATEEX
// (in memory, or an RT_DIALOG resource of a module), whose messages go to a dialog procedure
// through the dialog class's own window procedure, DefDlgProcW. A modal dialog runs the one
// modal loop: its owner is disabled, messages are pumped until EndDialog, and the owner gets
// the focus back. The dialog manager's keyboard interface (Tab, arrows within a group, Enter,
// Escape, mnemonics) is IsDialogMessageW.
//
// Dialog units are converted with fixed base units: 6 x 13 pixels per dialog-font character
// (MS Shell Dlg at 8 points on a 96 dpi screen) for every dialog, and 8 x 16 for the system
// font that GetDialogBaseUnits reports.
#pragma once

#include "platform/win32/MessageBox.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowTypes.h"

// Dialog styles.
#define DS_ABSALIGN 0x01u
#define DS_SYSMODAL 0x02u
#define DS_LOCALEDIT 0x20u
#define DS_SETFONT 0x40u
#define DS_MODALFRAME 0x80u
#define DS_NOIDLEMSG 0x100u
#define DS_SETFOREGROUND 0x200u
#define DS_3DLOOK 0x0004u
#define DS_FIXEDSYS 0x0008u
#define DS_NOFAILCREATE 0x0010u
#define DS_CONTROL 0x0400u
#define DS_CENTER 0x0800u
#define DS_CENTERMOUSE 0x1000u
#define DS_CONTEXTHELP 0x2000u
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

// Dialog messages.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DM_REPOSITION (WM_USER + 2)
#define DC_HASDEFID 0x534B

// WM_GETDLGCODE answers.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// The dialog class, as an atom.
#define WC_DIALOG MAKEINTATOM(0x8002)

#pragma pack(push, 2)
struct DLGTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  WORD cdit;
  short x;
  short y;
  short cx;
  short cy;
};
struct DLGITEMTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  short x;
  short y;
  short cx;
  short cy;
  WORD id;
};
#pragma pack(pop)
using LPCDLGTEMPLATEW = const DLGTEMPLATE*;
using LPDLGTEMPLATEW = DLGTEMPLATE*;

// Creates a modeless dialog from the template in memory, owned by `parent`. The controls are
// created in template order, WM_SETFONT goes to each when the template names a font, and then
// WM_INITDIALOG (wParam: the first control with WS_TABSTOP, lParam: `initParam`); when the
// procedure answers TRUE that control gets the focus. Null when the template cannot be read
// or a control cannot be created.
HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC dialogProc, LPARAM initParam);

// As CreateDialogIndirectParamW with the RT_DIALOG resource `templateName` of `instance`; null
// with ERROR_RESOURCE_NAME_NOT_FOUND when the module has no such dialog.
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent,
                        DLGPROC dialogProc, LPARAM initParam);

// Creates the dialog and runs it modally until EndDialog; returns the result given to
// EndDialog, or -1 when the dialog could not be created (0 for a bad owner).
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC dialogProc, LPARAM initParam);
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent,
                        DLGPROC dialogProc, LPARAM initParam);

// Ends a modal dialog with `result` once the current message returns: the owner is enabled
// again and the dialog hidden. For a modeless dialog it only hides it. FALSE for a bad handle.
BOOL EndDialog(HWND dialog, INT_PTR result);

// The window procedure of the dialog class: calls the dialog procedure, and does the default
// processing of what it leaves (FALSE). When it handles a message (TRUE) the result is the
// DWLP_MSGRESULT value it set, except for WM_INITDIALOG and the few messages whose result is
// the procedure's own return value.
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Handles `message` when it is keyboard input for `dialog` or its controls (navigation,
// default button, Escape, mnemonics) or dispatches it; FALSE when it is not for the dialog.
BOOL IsDialogMessageW(HWND dialog, LPMSG message);

// The dialog's child with the id (GetDlgCtrlID, in Window.h, gives a control's id).
HWND GetDlgItem(HWND dialog, int id);

// Control text and numbers by id.
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The control's text read as a decimal number (leading and trailing blanks allowed, a sign
// when `isSigned`); *translated is FALSE when it is not one or does not fit.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// Check boxes and radio buttons by id.
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
UINT IsDlgButtonChecked(HWND dialog, int id);

// The next (previous) control of the dialog that takes the focus by Tab: visible, enabled,
// WS_TABSTOP, searched in z-order with wrap-around and into WS_EX_CONTROLPARENT children.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);

// The next (previous) visible, enabled control of `control`'s group, which runs from a
// WS_GROUP control to the next one, with wrap-around.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Converts a rectangle in dialog units to pixels with the dialog's base units.
BOOL MapDialogRect(HWND dialog, LPRECT rect);

// The system font's base units: width in the low word, height in the high word.
LONG GetDialogBaseUnits();
