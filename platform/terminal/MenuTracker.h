// A person working a menu from the keyboard (or with the mouse) on the terminal, as the
// system's menu loop lets them on Windows: Up and Down move over the entries, Right and Enter
// open a submenu, Left and Escape close one, Enter or Space (or the entry's mnemonic) chooses
// a command. On a menu bar, Left and Right move along the bar and Down opens the entry's menu;
// Left and Right in an open menu move to the next menu of the bar. A click on an entry chooses
// it, a click anywhere else dismisses the menu. Disabled entries are shown but never chosen.
#pragma once

#include <vector>

#include "platform/terminal/CellGrid.h"
#include "platform/terminal/CursesTerminal.h"
#include "platform/terminal/MenuPainting.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

class MenuTracker {
 public:
  enum class State { kOpen, kChosen, kDismissed };

  // A pop-up menu whose top left corner is at the cell.
  static MenuTracker Popup(HMENU menu, int column, int row);
  // A window's menu bar, whose labels are at `barItems` (as the screen drew them), with the
  // first entry highlighted and no menu open; with a mnemonic, that entry's menu open (and
  // dismissed at once when no entry has it, as Windows does).
  static MenuTracker Bar(HMENU bar, std::vector<CellRect> barItems, char16_t mnemonic = 0);

  State Handle(const TerminalEvent& event);
  State state() const { return state_; }
  UINT chosen() const { return chosen_; }
  // The bar entry to show highlighted (-1 for a pop-up menu).
  int barItem() const { return barItem_; }

  // Draws the open menus over the grid, remembering where they went for clicks.
  void Paint(CellGrid& grid);

 private:
  struct Level {
    std::vector<MenuEntry> entries;
    int highlighted = -1;
    int column = 0;
    int row = 0;
    CellRect frame;
  };

  MenuTracker() = default;
  void OpenLevel(HMENU menu, int column, int row);
  void OpenBarMenu(int item);
  void MoveHighlight(int step);
  void Activate(int index);
  void Key(const TerminalKey& key);
  void Click(int column, int row);
  void Choose(const MenuEntry& entry);

  std::vector<MenuEntry> bar_;
  std::vector<CellRect> barItems_;
  int barItem_ = -1;
  std::vector<Level> levels_;
  State state_ = State::kOpen;
  UINT chosen_ = 0;
};

}  // namespace win32
