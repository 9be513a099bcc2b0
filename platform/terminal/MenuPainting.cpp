/*
 * Turns a menu handle into plain entries and draws those entries as a bar or a framed pop-up.
 * ReadMenu takes a snapshot, so the painters never ask the menu itself again. Both painters return
 * the cells they used, and entry order is kept throughout: an index into the entries is also the
 * index of a bar rectangle or of a row in a pop-up. MenuTracker.cpp relies on this to turn clicks
 * back into entries.
 */
#include "platform/terminal/MenuPainting.h"

#include <algorithm>

#include "platform/win32/Menu.h"

namespace win32 {
namespace {

constexpr int kTextCapacity = 256;

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

// Counts the cells of a label without its '&' marks: "&Open" is 4 wide and "A&&B" is 3, as a
// doubled '&' stands for one character. An '&' at the very end is counted.
int LabelWidth(std::u16string_view label) {
  int width = 0;
  for (std::size_t at = 0; at < label.size(); ++at) {
    if (label[at] == u'&' && at + 1 < label.size()) ++at;
    ++width;
  }
  return width;
}

}  // namespace

std::vector<MenuEntry> ReadMenu(HMENU menu) {
  std::vector<MenuEntry> entries;
  int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    MenuEntry entry;
    UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    entry.submenu = GetSubMenu(menu, position);
    // For an entry with a submenu, GetMenuState puts the number of items in the high byte, where
    // MF_SEPARATOR also lies. A submenu of 8 items would read as a separator without the first
    // test.
    entry.separator = entry.submenu == nullptr && (state & MF_SEPARATOR) != 0;
    entry.disabled = (state & (MF_GRAYED | MF_DISABLED)) != 0;
    entry.checked = (state & MF_CHECKED) != 0;
    entry.id = entry.submenu == nullptr ? GetMenuItemID(menu, position) : 0;
    WCHAR text[kTextCapacity] = {};
    int length = GetMenuStringW(menu, static_cast<UINT>(position), text, kTextCapacity, MF_BYPOSITION);
    std::u16string full(text, static_cast<std::size_t>(std::max(length, 0)));
    std::size_t tab = full.find(u'\t');
    // With no tab, `tab` is npos and the whole text becomes the label.
    entry.label = full.substr(0, tab);
    if (tab != std::u16string::npos) entry.shortcut = full.substr(tab + 1);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Steps over doubled marks in pairs: in "Save && E&xit" the "&&" is skipped and 'x' is returned.
char16_t MnemonicOf(std::u16string_view label) {
  for (std::size_t at = 0; at + 1 < label.size(); ++at) {
    if (label[at] != u'&') continue;
    if (label[at + 1] != u'&') return Lower(label[at + 1]);
    ++at;
  }
  return 0;
}

std::vector<CellRect> PaintMenuBar(CellGrid& grid, const std::vector<MenuEntry>& entries, int left, int row, int right,
                                   int highlighted) {
  std::vector<CellRect> cells;
  CellRect clip{left, row, right, row + 1};
  int column = left;
  for (std::size_t at = 0; at < entries.size(); ++at) {
    const MenuEntry& entry = entries[at];
    unsigned attributes = (entry.disabled ? kDim : kPlain) | (static_cast<int>(at) == highlighted ? kReverse : kPlain);
    int start = column;
    column = grid.Put(column, row, u" ", attributes, clip);
    column = grid.PutLabel(column, row, entry.label, attributes, clip);
    column = grid.Put(column, row, u" ", attributes, clip);
    // The blanks around the label belong to the rectangle, so they count as part of the entry.
    cells.push_back(CellRect{start, row, column, row + 1});
  }
  return cells;
}

CellRect PaintPopupMenu(CellGrid& grid, const std::vector<MenuEntry>& entries, int column, int row, int highlighted) {
  int labelWidth = 0;
  int shortcutWidth = 0;
  for (const MenuEntry& entry : entries) {
    labelWidth = std::max(labelWidth, LabelWidth(entry.label));
    shortcutWidth = std::max(shortcutWidth, static_cast<int>(entry.shortcut.size()));
  }
  // "| x Label   Shortcut > |"
  int width = 2 + 2 + labelWidth + (shortcutWidth > 0 ? shortcutWidth + 2 : 0) + 2 + 2;
  // The width above leaves room for the mark, label, shortcut and arrow: label 4 and shortcut 6
  // give 2 + 2 + 4 + 8 + 2 + 2 = 20.
  int height = static_cast<int>(entries.size()) + 2;
  // A menu 20 wide asked for at column 70 of 80 moves to 60. One larger than the grid starts at 0;
  // the inner max keeps the clamp's bounds in order.
  int left = std::clamp(column, 0, std::max(grid.columns() - width, 0));
  int top = std::clamp(row, 0, std::max(grid.rows() - height, 0));
  CellRect frame{left, top, left + width, top + height};
  grid.Fill(frame);
  grid.Frame(frame);
  for (std::size_t at = 0; at < entries.size(); ++at) {
    const MenuEntry& entry = entries[at];
    // Entry `at` sits `at` rows below the top edge's next row; MenuTracker::Click reverses this
    // sum.
    int line = top + 1 + static_cast<int>(at);
    CellRect inside{left + 1, line, frame.right - 1, line + 1};
    if (entry.separator) {
      grid.Put(inside.left, line, std::u16string(static_cast<std::size_t>(inside.Width()), u'-'), kPlain, inside);
      continue;
    }
    unsigned attributes = (entry.disabled ? kDim : kPlain) | (static_cast<int>(at) == highlighted ? kReverse : kPlain);
    grid.Fill(inside, attributes);
    grid.Put(inside.left + 1, line, entry.checked ? u"x" : u" ", attributes, inside);
    grid.PutLabel(inside.left + 3, line, entry.label, attributes, inside);
    if (!entry.shortcut.empty()) grid.Put(inside.left + 3 + labelWidth + 2, line, entry.shortcut, attributes, inside);
    if (entry.submenu != nullptr) grid.Put(inside.right - 2, line, u">", attributes, inside);
  }
  return frame;
}

}  // namespace win32
