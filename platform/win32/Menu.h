// Menus: menu bars and pop-up menus built in code (CreateMenu, AppendMenuW), from RT_MENU
// resources or from menu templates in memory (both the MENUITEMTEMPLATE and the extended
// MENUEX_TEMPLATE form), their item states, and TrackPopupMenu(Ex), which the presenter
// answers (platform/extras/Presenter.h): the owner gets WM_INITMENUPOPUP first, and the item
// chosen comes back as the result (TPM_RETURNCMD) or as a posted WM_COMMAND.
#pragma once

#include "platform/win32/WindowTypes.h"

// Item flags of AppendMenuW and the states GetMenuState reports.
#define MF_INSERT 0x00000000u
#define MF_ENABLED 0x00000000u
#define MF_UNCHECKED 0x00000000u
#define MF_STRING 0x00000000u
#define MF_BYCOMMAND 0x00000000u
#define MF_GRAYED 0x00000001u
#define MF_DISABLED 0x00000002u
#define MF_BITMAP 0x00000004u
#define MF_CHECKED 0x00000008u
#define MF_POPUP 0x00000010u
#define MF_MENUBARBREAK 0x00000020u
#define MF_MENUBREAK 0x00000040u
#define MF_HILITE 0x00000080u
#define MF_END 0x00000080u
#define MF_OWNERDRAW 0x00000100u
#define MF_BYPOSITION 0x00000400u
#define MF_SEPARATOR 0x00000800u
#define MF_DEFAULT 0x00001000u
#define MF_HELP 0x00004000u
#define MFT_STRING MF_STRING
#define MFT_SEPARATOR MF_SEPARATOR
#define MFS_GRAYED 0x00000003u
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_DEFAULT MF_DEFAULT

// TrackPopupMenu flags.
#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

struct TPMPARAMS {
  UINT cbSize;
  RECT rcExclude;
};
using LPTPMPARAMS = TPMPARAMS*;

// The header of a menu template; the extended form has versionNumber 1.
struct MENUITEMTEMPLATEHEADER {
  WORD versionNumber;
  WORD offset;
};
using MENUTEMPLATEW = void;
using LPCMENUTEMPLATEW = const MENUTEMPLATEW*;

HMENU CreateMenu();
HMENU CreatePopupMenu();

// Destroys the menu and its submenus. FALSE with ERROR_INVALID_MENU_HANDLE.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// Appends an item: a command (`item` is its id), a separator, or with MF_POPUP a submenu (`item`
// is its HMENU, which the menu then owns).
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text);

// The menu named `name` among the module's RT_MENU resources, or a template in memory. Null
// with ERROR_RESOURCE_NAME_NOT_FOUND, or ERROR_INVALID_PARAMETER for a malformed template.
HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
HMENU LoadMenuIndirectW(const MENUTEMPLATEW* menuTemplate);

// Enable (MF_ENABLED, MF_GRAYED, MF_DISABLED) or check (MF_CHECKED, MF_UNCHECKED) an item by
// command (searching submenus) or by position; the previous state, or (UINT)-1 (DWORD for
// CheckMenuItem) when there is no such item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);

// The flags of an item (MF_GRAYED, MF_CHECKED, MF_POPUP with the item count in the high byte,
// MF_SEPARATOR...), or (UINT)-1 when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);

HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int maxCount, UINT flags);

// The menu bar of a top-level window, and setting it (the window then destroys it with itself).
HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);

// Shows the pop-up menu for `owner` at screen point (x, y) and lets the user choose. With
// TPM_RETURNCMD the chosen command is returned (0: none); otherwise it is posted to `owner` as
// WM_COMMAND and the result is nonzero.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params);
