// Menus: building, item states, menu bars, and tracking a pop-up menu through the presenter.
#include <algorithm>

#include "platform/extras/Presenter.h"
#include "platform/linux/MenuBar.h"
#include "platform/linux/MenuTable.h"
#include "platform/linux/TemplateResource.h"
#include "platform/linux/WindowAccess.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Messages.h"

namespace {

using win32::Menu;
using win32::MenuItem;
using win32::MenuTable;

// All bits set, which a BOOL result shows as -1; 0 could not mean a missing item, since it is the
// previous state of an enabled or unchecked one.
constexpr UINT kNoItem = static_cast<UINT>(-1);
constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;
// Menu templates in memory carry no size: they are read as far as they say, within this.
constexpr std::size_t kMaxIndirectMenuBytes = 1 << 20;

// Finds the menu and sets the last error when the handle is stale; callers that use
// MenuTable::Find directly leave the last error as it was.
Menu* LookupMenu(HMENU menu) {
  Menu* found = MenuTable::Instance().Find(menu);
  if (found == nullptr) SetLastError(ERROR_INVALID_MENU_HANDLE);
  return found;
}

// Whether a person can choose the command in the menu: an enabled command item, here or in an
// enabled submenu.
bool Choosable(HMENU menu, UINT command) {
  Menu* found = MenuTable::Instance().Find(menu);
  // 0 stands for no choice, so it is refused even if some item has the id 0.
  if (found == nullptr || command == 0) return false;
  return std::any_of(found->items.begin(), found->items.end(), [&](const MenuItem& item) {
    // Tested before the submenu, so a grayed popup item shuts off every command beneath it.
    if ((item.flags & kEnableBits) != 0) return false;
    if (item.submenu != nullptr) return Choosable(item.submenu, command);
    return (item.flags & MF_SEPARATOR) == 0 && item.id == command;
  });
}

// Runs one pop-up menu and returns the chosen command, or 0 for none. The owner hears of the
// opening first, so its handler can set item states that the presenter and Choosable then see.
UINT Track(HMENU menu, UINT flags, int x, int y, HWND owner) {
  bool notify = (flags & TPM_NONOTIFY) == 0;
  if (notify) {
    SendMessageW(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
  }
  UINT chosen = 0;
  // The owner's handlers ran just above and may have destroyed the menu, so the handle is looked
  // up again.
  if (IsMenu(menu)) {
    chosen = win32::CurrentPresenter().ChooseMenuItem(win32::TrackedMenuRequest{menu, owner, flags, POINT{x, y}});
    // The presenter's answer counts only if the menu still offers that command enabled; anything
    // else becomes no choice.
    if (!Choosable(menu, chosen)) chosen = 0;
  }
  if (notify && IsWindow(owner)) SendMessageW(owner, WM_EXITMENULOOP, TRUE, 0);
  return chosen;
}

}  // namespace

HMENU CreateMenu() { return MenuTable::Instance().Add(false); }

HMENU CreatePopupMenu() { return MenuTable::Instance().Add(true); }

BOOL DestroyMenu(HMENU menu) {
  if (LookupMenu(menu) == nullptr) return FALSE;
  MenuTable::Instance().Destroy(menu);
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return MenuTable::Instance().Find(menu) != nullptr; }

// With MF_POPUP, `item` is a submenu's handle, which must be live; otherwise it is the command id.
// An appended submenu belongs to this menu from then on, and destroying the menu destroys it too.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text) {
  Menu* found = LookupMenu(menu);
  if (found == nullptr) return FALSE;
  MenuItem entry;
  // MF_BYPOSITION says how a call names an item and is no state of the item, so it is not stored.
  entry.flags = flags & ~static_cast<UINT>(MF_BYPOSITION);
  if ((flags & MF_POPUP) != 0) {
    entry.submenu = reinterpret_cast<HMENU>(item);
    if (!IsMenu(entry.submenu)) {
      SetLastError(ERROR_INVALID_MENU_HANDLE);
      return FALSE;
    }
  } else {
    entry.id = item;
  }
  if ((flags & MF_SEPARATOR) == 0 && text != nullptr) entry.text = text;
  // Growing the list can move its items, so a MenuItem pointer from an earlier FindMenuItem must
  // not be used after this.
  found->items.push_back(std::move(entry));
  return TRUE;
}

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
  auto bytes = win32::MenuTemplateBytes(instance, name);
  if (!bytes) return nullptr;
  HMENU menu = win32::MenuFromTemplate(*bytes);
  if (menu == nullptr) SetLastError(ERROR_INVALID_PARAMETER);
  return menu;
}

HMENU LoadMenuIndirectW(const MENUTEMPLATEW* menuTemplate) {
  if (menuTemplate == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HMENU menu = win32::MenuFromTemplate(
      std::span<const BYTE>(static_cast<const BYTE*>(menuTemplate), kMaxIndirectMenuBytes));
  if (menu == nullptr) SetLastError(ERROR_INVALID_PARAMETER);
  return menu;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  MenuItem* found = win32::FindMenuItem(menu, item, enable);
  if (found == nullptr) return static_cast<BOOL>(kNoItem);
  // `enable` carries both the way to find the item and its new state. Both bits are replaced
  // together: MF_GRAYED on an item that was MF_DISABLED returns MF_DISABLED and leaves MF_GRAYED
  // alone, and MF_ENABLED, being 0, clears both.
  UINT previous = found->flags & kEnableBits;
  found->flags = (found->flags & ~kEnableBits) | (enable & kEnableBits);
  return static_cast<BOOL>(previous);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  MenuItem* found = win32::FindMenuItem(menu, item, check);
  if (found == nullptr) return kNoItem;
  DWORD previous = found->flags & MF_CHECKED;
  found->flags = (found->flags & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED);
  return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = win32::FindMenuItem(menu, item, flags);
  if (found == nullptr) return kNoItem;
  UINT state = found->flags & (kEnableBits | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_DEFAULT |
                               MF_HILITE | MF_MENUBREAK | MF_MENUBARBREAK);
  if (found->submenu != nullptr) {
    // A popup reports its item count above the low byte: a submenu of 3 items adds 0x0300 to the
    // flags.
    state |= MF_POPUP | (static_cast<UINT>(GetMenuItemCount(found->submenu)) << 8);
  }
  return state;
}

HMENU GetSubMenu(HMENU menu, int position) {
  Menu* found = MenuTable::Instance().Find(menu);
  if (found == nullptr || position < 0 || static_cast<std::size_t>(position) >= found->items.size()) return nullptr;
  return found->items[static_cast<std::size_t>(position)].submenu;
}

int GetMenuItemCount(HMENU menu) {
  Menu* found = LookupMenu(menu);
  return found != nullptr ? static_cast<int>(found->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  Menu* found = MenuTable::Instance().Find(menu);
  if (found == nullptr || position < 0 || static_cast<std::size_t>(position) >= found->items.size()) return kNoItem;
  const MenuItem& item = found->items[static_cast<std::size_t>(position)];
  // A popup item has no command id and answers as a position outside the menu does.
  return item.submenu != nullptr ? kNoItem : static_cast<UINT>(item.id);
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int maxCount, UINT flags) {
  MenuItem* found = win32::FindMenuItem(menu, item, flags);
  if (found == nullptr) return 0;
  // Without a usable buffer the answer is the text's full length, so a caller can size one first.
  if (text == nullptr || maxCount <= 0) return static_cast<int>(found->text.size());
  return win32::CopyText(found->text, text, maxCount);
}

HMENU GetMenu(HWND window) {
  win32::WindowRecord* record = win32::Lookup(window);
  // A child window answers null whatever its record holds, so TrackMenuBar does nothing for it.
  return record != nullptr && (record->style & WS_CHILD) == 0 ? record->menu : nullptr;
}

BOOL SetMenu(HWND window, HMENU menu) {
  win32::WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return FALSE;
  // A null menu takes the bar away. A bad handle is reported ahead of the child style when both
  // apply.
  if ((record->style & WS_CHILD) != 0 || (menu != nullptr && !IsMenu(menu))) {
    SetLastError(menu != nullptr && !IsMenu(menu) ? ERROR_INVALID_MENU_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  record->menu = menu;  // the previous menu stays the caller's, as on Windows
  return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params) {
  if (LookupMenu(menu) == nullptr) return FALSE;
  if (win32::Lookup(owner) == nullptr) return FALSE;
  UINT chosen = Track(menu, flags, x, y, owner);
  // With TPM_RETURNCMD the command goes back to the caller and no WM_COMMAND is posted; 0 then
  // means that nothing was chosen.
  if ((flags & TPM_RETURNCMD) != 0) return static_cast<BOOL>(chosen);
  // Posted rather than sent, so the command's handler runs from the message loop after this call
  // has returned.
  if (chosen != 0) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  return TRUE;
}

void win32::TrackMenuBar(HWND window, WCHAR mnemonic) {
  HMENU bar = GetMenu(window);
  // Also covers a window without a menu bar, since null is no menu.
  if (!IsMenu(bar)) return;
  SendMessageW(window, WM_ENTERMENULOOP, FALSE, 0);
  SendMessageW(window, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
  // Each message can run code that changes the bar or destroys the window, so both are checked
  // again every round; a destroyed bar counts -1 items and ends the loop.
  for (int position = 0; position < GetMenuItemCount(bar) && IsWindow(window); ++position) {
    // Items without a submenu get no message but still count, so the position sent is the one in
    // the bar.
    if (HMENU submenu = GetSubMenu(bar, position)) {
      SendMessageW(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(submenu), MAKELPARAM(position, FALSE));
    }
  }
  UINT chosen = 0;
  if (IsWindow(window) && IsMenu(bar)) {
    TrackedMenuRequest request{bar, window, 0, POINT{}, true, mnemonic};
    chosen = CurrentPresenter().ChooseMenuItem(request);
    if (!Choosable(bar, chosen)) chosen = 0;
  }
  // A window that went away while the menu was open gets neither the exit message nor the command.
  if (!IsWindow(window)) return;
  SendMessageW(window, WM_EXITMENULOOP, FALSE, 0);
  if (chosen != 0) PostMessageW(window, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}
