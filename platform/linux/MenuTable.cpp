/*
 * Keeps menus in one table for the whole process and builds them from parsed templates. The
 * records sit on the heap behind their handles, so a Menu pointer stays good while other menus are
 * added, until its own menu is destroyed. A popup item stores its submenu's handle rather than the
 * submenu, so building, searching and destroying a tree recurse by looking each handle up again.
 */
#include "platform/linux/MenuTable.h"

#include "platform/linux/HandleTable.h"
#include "platform/linux/MenuTemplate.h"

namespace win32 {

MenuTable& MenuTable::Instance() {
  static auto* table = new MenuTable();
  return *table;
}

HMENU MenuTable::Add(bool popup) {
  auto handle = reinterpret_cast<HMENU>(NextHandleValue());
  auto menu = std::make_unique<Menu>();
  menu->popup = popup;
  menus_.emplace(handle, std::move(menu));
  return handle;
}

Menu* MenuTable::Find(HMENU menu) {
  auto at = menus_.find(menu);
  return at == menus_.end() ? nullptr : at->second.get();
}

void MenuTable::Destroy(HMENU menu) {
  auto at = menus_.find(menu);
  if (at == menus_.end()) return;
  // The record leaves the map before its submenus go, so a menu reached a second time is not found
  // and the recursion ends.
  std::unique_ptr<Menu> removed = std::move(at->second);
  menus_.erase(at);
  for (const MenuItem& item : removed->items) {
    if (item.submenu != nullptr) Destroy(item.submenu);
  }
}

namespace {

// A template item's type and state bits are the MF_ flags of the same values.
void AddItems(HMENU menu, const std::vector<MenuItemTemplate>& items) {
  Menu* target = MenuTable::Instance().Find(menu);
  for (const MenuItemTemplate& item : items) {
    MenuItem entry;
    entry.flags = item.type | item.state;
    entry.text = item.text;
    if (item.popup) {
      entry.flags |= MF_POPUP;
      entry.submenu = MenuTable::Instance().Add(true);
      AddItems(entry.submenu, item.items);
    } else {
      entry.id = item.id;
    }
    target->items.push_back(std::move(entry));
  }
}

}  // namespace

HMENU MenuFromTemplate(std::span<const BYTE> bytes) {
  // Parsing finishes before a menu is added, so a malformed template leaves nothing in the table.
  auto parsed = ReadMenuTemplate(bytes);
  if (!parsed) return nullptr;
  HMENU menu = MenuTable::Instance().Add(false);
  AddItems(menu, parsed->items);
  return menu;
}

MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags) {
  Menu* found = MenuTable::Instance().Find(menu);
  if (found == nullptr) return nullptr;
  if ((flags & MF_BYPOSITION) != 0) return item < found->items.size() ? &found->items[item] : nullptr;
  for (MenuItem& entry : found->items) {
    if ((entry.flags & MF_POPUP) == 0 && (entry.flags & MF_SEPARATOR) == 0 && entry.id == item) return &entry;
  }
  // Submenus come after this whole level, so an id here wins over the same id in an earlier
  // submenu.
  for (MenuItem& entry : found->items) {
    if (entry.submenu == nullptr) continue;
    if (MenuItem* nested = FindMenuItem(entry.submenu, item, flags)) return nested;
  }
  return nullptr;
}

}  // namespace win32
