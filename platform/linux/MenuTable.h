// The menus behind HMENU handles: each a list of items (commands, separators, submenus it
// owns) with their flags. Handles never repeat, so a destroyed menu's handle finds nothing.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/win32/Menu.h"

namespace win32 {

struct MenuItem {
  UINT flags = 0;           // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, ...
  UINT_PTR id = 0;          // the command of a command item
  HMENU submenu = nullptr;  // the submenu of an MF_POPUP item
  std::u16string text;
};

struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
};

class MenuTable {
 public:
  static MenuTable& Instance();

  HMENU Add(bool popup);
  Menu* Find(HMENU menu);
  // Removes the menu and the submenus it owns.
  void Destroy(HMENU menu);

 private:
  MenuTable() = default;
  std::map<HMENU, std::unique_ptr<Menu>> menus_;
};

// The item a command id names in the menu or its submenus (depth first), or one by position.
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags);

// The menu the template in `bytes` describes (either form); null when it is malformed.
HMENU MenuFromTemplate(std::span<const BYTE> bytes);

}  // namespace win32
