// Property sheets: a modal dialog with a tab control over a set of pages, and the OK, Cancel,
// Apply and Help buttons. Each page is a modeless child dialog made from its template only when
// it is first shown; the sheet talks to the pages through WM_NOTIFY (PSHNOTIFY) and reads their
// answers from DWLP_MSGRESULT, and the pages talk to the sheet through PSM_* messages sent to
// their parent window.
//
// A page descriptor (PROPSHEETPAGEW) is copied by CreatePropertySheetPageW, as far as its
// dwSize says; the copy is what the page dialog gets as WM_INITDIALOG's lParam and what the
// page callback sees.
#pragma once

#include <cstddef>

#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"
#include "platform/win32/WindowTypes.h"

struct _PSP;
using HPROPSHEETPAGE = _PSP*;

struct HBITMAP__;
struct HPALETTE__;
using HBITMAP = HBITMAP__*;
using HPALETTE = HPALETTE__*;

struct _PROPSHEETPAGEW;
using LPFNPSPCALLBACKW = UINT(CALLBACK*)(HWND, UINT, _PROPSHEETPAGEW*);
using PFNPROPSHEETCALLBACK = int(CALLBACK*)(HWND, UINT, LPARAM);

// Page flags.
#define PSP_DEFAULT 0x00000000u
#define PSP_DLGINDIRECT 0x00000001u
#define PSP_USEHICON 0x00000002u
#define PSP_USEICONID 0x00000004u
#define PSP_USETITLE 0x00000008u
#define PSP_RTLREADING 0x00000010u
#define PSP_HASHELP 0x00000020u
#define PSP_USEREFPARENT 0x00000040u
#define PSP_USECALLBACK 0x00000080u
#define PSP_PREMATURE 0x00000400u
#define PSP_HIDEHEADER 0x00000800u
#define PSP_USEHEADERTITLE 0x00001000u
#define PSP_USEHEADERSUBTITLE 0x00002000u
#define PSP_USEFUSIONCONTEXT 0x00004000u

// What the page callback is told.
#define PSPCB_ADDREF 0
#define PSPCB_RELEASE 1
#define PSPCB_CREATE 2

struct _PROPSHEETPAGEW {
  DWORD dwSize;
  DWORD dwFlags;
  HINSTANCE hInstance;
  union {
    LPCWSTR pszTemplate;
    LPCDLGTEMPLATEW pResource;
  };
  union {
    HICON hIcon;
    LPCWSTR pszIcon;
  };
  LPCWSTR pszTitle;
  DLGPROC pfnDlgProc;
  LPARAM lParam;
  LPFNPSPCALLBACKW pfnCallback;
  UINT* pcRefParent;
  LPCWSTR pszHeaderTitle;
  LPCWSTR pszHeaderSubTitle;
  HANDLE hActCtx;
  union {
    HBITMAP hbmHeader;
    LPCWSTR pszbmHeader;
  };
};
using PROPSHEETPAGEW = _PROPSHEETPAGEW;
using LPPROPSHEETPAGEW = PROPSHEETPAGEW*;
using LPCPROPSHEETPAGEW = const PROPSHEETPAGEW*;

// The sizes of the descriptor's versions: each ends after its last member.
#define PROPSHEETPAGEW_V1_SIZE (offsetof(PROPSHEETPAGEW, pcRefParent) + sizeof(UINT*))
#define PROPSHEETPAGEW_V2_SIZE (offsetof(PROPSHEETPAGEW, pszHeaderSubTitle) + sizeof(LPCWSTR))
#define PROPSHEETPAGEW_V3_SIZE (offsetof(PROPSHEETPAGEW, hActCtx) + sizeof(HANDLE))
#define PROPSHEETPAGEW_V4_SIZE sizeof(PROPSHEETPAGEW)

// Sheet flags.
#define PSH_DEFAULT 0x00000000u
#define PSH_PROPTITLE 0x00000001u
#define PSH_USEHICON 0x00000002u
#define PSH_USEICONID 0x00000004u
#define PSH_PROPSHEETPAGE 0x00000008u
#define PSH_WIZARDHASFINISH 0x00000010u
#define PSH_WIZARD 0x00000020u
#define PSH_USEPSTARTPAGE 0x00000040u
#define PSH_NOAPPLYNOW 0x00000080u
#define PSH_USECALLBACK 0x00000100u
#define PSH_HASHELP 0x00000200u
#define PSH_MODELESS 0x00000400u
#define PSH_RTLREADING 0x00000800u
#define PSH_WIZARDCONTEXTHELP 0x00001000u
#define PSH_NOCONTEXTHELP 0x02000000u

// What the sheet callback is told.
#define PSCB_INITIALIZED 1
#define PSCB_PRECREATE 2

struct _PROPSHEETHEADERW {
  DWORD dwSize;
  DWORD dwFlags;
  HWND hwndParent;
  HINSTANCE hInstance;
  union {
    HICON hIcon;
    LPCWSTR pszIcon;
  };
  LPCWSTR pszCaption;
  UINT nPages;
  union {
    UINT nStartPage;
    LPCWSTR pStartPage;
  };
  union {
    LPCPROPSHEETPAGEW ppsp;
    HPROPSHEETPAGE* phpage;
  };
  PFNPROPSHEETCALLBACK pfnCallback;
  union {
    HBITMAP hbmWatermark;
    LPCWSTR pszbmWatermark;
  };
  HPALETTE hplWatermark;
  union {
    HBITMAP hbmHeader;
    LPCWSTR pszbmHeader;
  };
};
using PROPSHEETHEADERW = _PROPSHEETHEADERW;
using LPPROPSHEETHEADERW = PROPSHEETHEADERW*;
using LPCPROPSHEETHEADERW = const PROPSHEETHEADERW*;

#define PROPSHEETHEADERW_V1_SIZE (offsetof(PROPSHEETHEADERW, pfnCallback) + sizeof(PFNPROPSHEETCALLBACK))
#define PROPSHEETHEADERW_V2_SIZE sizeof(PROPSHEETHEADERW)

#define MAXPROPPAGES 100

// Page notifications (WM_NOTIFY with a PSHNOTIFY from the sheet).
#define PSN_FIRST (0u - 200u)
#define PSN_SETACTIVE (PSN_FIRST - 0)
#define PSN_KILLACTIVE (PSN_FIRST - 1)
#define PSN_APPLY (PSN_FIRST - 2)
#define PSN_RESET (PSN_FIRST - 3)
#define PSN_HELP (PSN_FIRST - 5)
#define PSN_WIZBACK (PSN_FIRST - 6)
#define PSN_WIZNEXT (PSN_FIRST - 7)
#define PSN_WIZFINISH (PSN_FIRST - 8)
#define PSN_QUERYCANCEL (PSN_FIRST - 9)
#define PSN_GETOBJECT (PSN_FIRST - 10)
#define PSN_TRANSLATEACCELERATOR (PSN_FIRST - 12)
#define PSN_QUERYINITIALFOCUS (PSN_FIRST - 13)

// PSN_APPLY answers.
#define PSNRET_NOERROR 0
#define PSNRET_INVALID 1
#define PSNRET_INVALID_NOCHANGEPAGE 2
#define PSNRET_MESSAGEHANDLED 3

struct PSHNOTIFY {
  NMHDR hdr;
  LPARAM lParam;
};
using LPPSHNOTIFY = PSHNOTIFY*;

// Sheet messages.
#define PSM_SETCURSEL (WM_USER + 101)
#define PSM_REMOVEPAGE (WM_USER + 102)
#define PSM_ADDPAGE (WM_USER + 103)
#define PSM_CHANGED (WM_USER + 104)
#define PSM_RESTARTWINDOWS (WM_USER + 105)
#define PSM_REBOOTSYSTEM (WM_USER + 106)
#define PSM_CANCELTOCLOSE (WM_USER + 107)
#define PSM_QUERYSIBLINGS (WM_USER + 108)
#define PSM_UNCHANGED (WM_USER + 109)
#define PSM_APPLY (WM_USER + 110)
#define PSM_SETWIZBUTTONS (WM_USER + 112)
#define PSM_PRESSBUTTON (WM_USER + 113)
#define PSM_SETCURSELID (WM_USER + 114)
#define PSM_GETTABCONTROL (WM_USER + 116)
#define PSM_ISDIALOGMESSAGE (WM_USER + 117)
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118)
#define PSM_INSERTPAGE (WM_USER + 119)
#define PSM_SETTITLEW (WM_USER + 120)
#define PSM_HWNDTOINDEX (WM_USER + 129)
#define PSM_INDEXTOHWND (WM_USER + 130)
#define PSM_PAGETOINDEX (WM_USER + 131)
#define PSM_INDEXTOPAGE (WM_USER + 132)
#define PSM_GETRESULT (WM_USER + 135)

// PSM_PRESSBUTTON buttons.
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6
#define PSBTN_MAX 6

// What PSM_RESTARTWINDOWS and PSM_REBOOTSYSTEM make PropertySheetW return.
#define ID_PSRESTARTWINDOWS 0x2
#define ID_PSREBOOTSYSTEM (ID_PSRESTARTWINDOWS | 0x1)

// Message crackers for the sheet messages a page sends to GetParent(page).
#define PropSheet_Changed(sheet, page) \
  SendMessageW(sheet, PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0)
#define PropSheet_UnChanged(sheet, page) \
  SendMessageW(sheet, PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0)
// Two of them post their message, as the real headers do: the button's effect comes once the
// sender is back in its loop.
#define PropSheet_CancelToClose(sheet) PostMessageW(sheet, PSM_CANCELTOCLOSE, 0, 0)
#define PropSheet_SetCurSel(sheet, page, index) \
  SendMessageW(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(page))
#define PropSheet_SetCurSelByID(sheet, id) SendMessageW(sheet, PSM_SETCURSELID, 0, static_cast<LPARAM>(id))
#define PropSheet_GetCurrentPageHwnd(sheet) \
  reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0))
#define PropSheet_GetTabControl(sheet) reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0))
#define PropSheet_PressButton(sheet, button) PostMessageW(sheet, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0)
#define PropSheet_QuerySiblings(sheet, wParam, lParam) \
  SendMessageW(sheet, PSM_QUERYSIBLINGS, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam))
#define PropSheet_SetTitle(sheet, style, text) \
  SendMessageW(sheet, PSM_SETTITLEW, static_cast<WPARAM>(style), reinterpret_cast<LPARAM>(text))
#define PropSheet_IsDialogMessage(sheet, message) \
  SendMessageW(sheet, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(message))

// Makes a page from the descriptor: dwSize bytes of it are copied, so a caller may append data
// of its own after the last member; a dwSize below PROPSHEETPAGEW_V1_SIZE fails with
// ERROR_INVALID_PARAMETER. With PSP_USECALLBACK the callback hears PSPCB_ADDREF now,
// PSPCB_CREATE just before the page dialog is made (0 keeps it from being made) and
// PSPCB_RELEASE when the page is destroyed. Null on failure.
HPROPSHEETPAGE CreatePropertySheetPageW(LPCPROPSHEETPAGEW page);

// Destroys a page not handed to a sheet (a sheet destroys its own pages): PSPCB_RELEASE, and
// the page dialog if one was made. FALSE for a null handle.
BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page);

// Runs a modal property sheet. Returns a positive value when the user saved changes (OK, or
// an Apply that succeeded before the sheet was closed), 0 when nothing was saved, and -1 when
// the sheet could not be made (a wrong dwSize, no pages or more than MAXPROPPAGES, a handle that
// is no page, a template that cannot be read, no page that can be shown first; PSH_WIZARD and
// PSH_MODELESS are not provided). Every page the header hands over is destroyed before it
// returns, after its dialog.
INT_PTR PropertySheetW(LPCPROPSHEETHEADERW header);
