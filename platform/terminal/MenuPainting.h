// Menus on a terminal: a menu read into entries, a window's menu bar as a row of labels, and a
// pop-up menu as a framed column of entries (a separator as a line, a disabled entry dimmed, a
// checked one with 'x', one with a submenu with '>'), the highlighted entry reversed.
#pragma once

#include <string>
#include <vector>

#include "platform/terminal/CellGrid.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

struct MenuEntry {
  std::u16string label;     // with its '&' mnemonic
  std::u16string shortcut;  // what followed a tab in the text
  UINT id = 0;
  HMENU submenu = nullptr;
  bool separator = false;
  bool disabled = false;
  bool checked = false;
  bool Choosable() const { return !separator && !disabled; }
};

std::vector<MenuEntry> ReadMenu(HMENU menu);

// The mnemonic of the label, folded to lower case; 0 when it has none.
char16_t MnemonicOf(std::u16string_view label);

// Draws the menu bar's labels on the row from `left` on, the entry `highlighted` reversed
// (-1: none), and returns each label's cells.
std::vector<CellRect> PaintMenuBar(CellGrid& grid, const std::vector<MenuEntry>& entries, int left, int row, int right,
                                   int highlighted);

// Draws the pop-up menu with its top left corner at the cell, moved in so it stays on the
// grid, and returns its frame.
CellRect PaintPopupMenu(CellGrid& grid, const std::vector<MenuEntry>& entries, int column, int row, int highlighted);

}  // namespace win32
