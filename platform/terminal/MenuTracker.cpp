/*
 * Runs a menu as a state machine fed by Handle and shown by Paint. The open menus form a stack in
 * levels_, outermost first, and keys act on the last one. A pop-up always has at least one level
 * while open, whereas a bar may have none, which means that only the bar itself is highlighted.
 * Paint must run between opening a menu and handling the next event, because it records the frames
 * that clicks and submenu positions depend on. Once an entry is chosen or the menu dismissed, the
 * state stays final.
 */
#include "platform/terminal/MenuTracker.h"

#include "platform/win32/Messages.h"

namespace win32 {
namespace {

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

// The entry whose mnemonic the character is, or -1.
int EntryWithMnemonic(const std::vector<MenuEntry>& entries, char16_t character) {
  for (std::size_t at = 0; at < entries.size(); ++at) {
    if (!entries[at].separator && MnemonicOf(entries[at].label) == Lower(character)) return static_cast<int>(at);
  }
  return -1;
}

// The character a key stands for in a menu: a typed one, with Alt or without.
char16_t MenuCharacter(const TerminalKey& key) {
  if (key.kind == TerminalKey::Kind::kCharacter) return key.character;
  return 0;
}

}  // namespace

MenuTracker MenuTracker::Popup(HMENU menu, int column, int row) {
  MenuTracker tracker;
  tracker.OpenLevel(menu, column, row);
  return tracker;
}

MenuTracker MenuTracker::Bar(HMENU bar, std::vector<CellRect> barItems, char16_t mnemonic) {
  MenuTracker tracker;
  tracker.bar_ = ReadMenu(bar);
  tracker.barItems_ = std::move(barItems);
  tracker.barItem_ = tracker.bar_.empty() ? -1 : 0;
  // An empty bar is dismissed at once, so an open bar tracker always has entries; Key depends on
  // that for its remainders by barCount.
  if (tracker.bar_.empty()) tracker.state_ = State::kDismissed;
  if (mnemonic != 0 && tracker.state_ == State::kOpen) {
    int item = EntryWithMnemonic(tracker.bar_, mnemonic);
    if (item < 0) tracker.state_ = State::kDismissed;
    else tracker.OpenBarMenu(item);
  }
  return tracker;
}

void MenuTracker::OpenLevel(HMENU menu, int column, int row) {
  Level level;
  level.entries = ReadMenu(menu);
  level.column = column;
  level.row = row;
  // The first entry that is not a separator is highlighted, even a disabled one. It stays -1 in a
  // menu that is empty or holds only separators.
  for (std::size_t at = 0; at < level.entries.size(); ++at) {
    if (!level.entries[at].separator) {
      level.highlighted = static_cast<int>(at);
      break;
    }
  }
  levels_.push_back(std::move(level));
}

void MenuTracker::OpenBarMenu(int item) {
  // Menus of the previous bar entry close first, so at most one chain hangs from the bar. An entry
  // that is disabled or has no submenu just becomes the highlighted one.
  levels_.clear();
  barItem_ = item;
  const MenuEntry& entry = bar_[static_cast<std::size_t>(item)];
  if (entry.submenu == nullptr || entry.disabled) return;
  CellRect label = static_cast<std::size_t>(item) < barItems_.size() ? barItems_[static_cast<std::size_t>(item)] : CellRect{};
  OpenLevel(entry.submenu, label.left, label.bottom);
}

void MenuTracker::MoveHighlight(int step) {
  Level& level = levels_.back();
  auto count = static_cast<int>(level.entries.size());
  for (int moved = 1; moved <= count; ++moved) {
    // The double remainder keeps the index in range for a negative step: from 0 of 5 entries, step
    // -1 gives (-1 + 5) % 5 = 4. With no entries the loop body never runs, so nothing is divided
    // by zero.
    int candidate = ((level.highlighted + step * moved) % count + count) % count;
    if (!level.entries[static_cast<std::size_t>(candidate)].separator) {
      level.highlighted = candidate;
      return;
    }
  }
}

void MenuTracker::Choose(const MenuEntry& entry) {
  if (!entry.Choosable()) return;
  chosen_ = entry.id;
  state_ = State::kChosen;
}

// Enter on an entry: a submenu opens beside its menu, a command is chosen.
void MenuTracker::Activate(int index) {
  Level& level = levels_.back();
  if (index < 0 || index >= static_cast<int>(level.entries.size())) return;
  level.highlighted = index;
  const MenuEntry& entry = level.entries[static_cast<std::size_t>(index)];
  if (entry.submenu != nullptr) {
    // The submenu overlaps the parent's right edge, with its top edge on the entry's row: a frame
    // with top 5 and right 30 opens entry 2 at column 29, row 8. OpenLevel grows levels_, which
    // may invalidate `level` and `entry`, so neither may be used after this call.
    if (!entry.disabled) OpenLevel(entry.submenu, level.frame.right - 1, level.frame.top + 1 + index);
    return;
  }
  Choose(entry);
}

void MenuTracker::Key(const TerminalKey& key) {
  bool onBar = !bar_.empty();
  auto barCount = static_cast<int>(bar_.size());
  if (key.Is(VK_F10)) {
    state_ = State::kDismissed;
    return;
  }
  if (key.Is(VK_ESCAPE)) {
    // Escape closes the innermost menu; on a bar the last one leaves the bar highlighted.
    if (levels_.size() > 1 || (onBar && levels_.size() == 1)) levels_.pop_back();
    else state_ = State::kDismissed;
    return;
  }
  // Only a bar gets here, since Escape dismisses a pop-up rather than closing its last level;
  // barCount is therefore above 0.
  if (levels_.empty()) {  // on the bar, no menu open
    // Adding barCount - 1 steps left without going negative: from entry 0 of 3 it gives 2.
    if (key.Is(VK_LEFT)) barItem_ = (barItem_ + barCount - 1) % barCount;
    else if (key.Is(VK_RIGHT)) barItem_ = (barItem_ + 1) % barCount;
    else if (key.Is(VK_DOWN) || key.Is(VK_RETURN) || key.Is(VK_SPACE)) OpenBarMenu(barItem_);
    else if (int item = EntryWithMnemonic(bar_, MenuCharacter(key)); item >= 0) OpenBarMenu(item);
    return;
  }
  if (key.Is(VK_UP)) MoveHighlight(-1);
  else if (key.Is(VK_DOWN)) MoveHighlight(1);
  else if (key.Is(VK_RETURN) || key.Is(VK_SPACE)) Activate(levels_.back().highlighted);
  else if (key.Is(VK_RIGHT)) {
    const Level& level = levels_.back();
    bool submenu = level.highlighted >= 0 && level.entries[static_cast<std::size_t>(level.highlighted)].submenu != nullptr;
    // A disabled submenu also takes this path, so Right stays put there instead of moving along
    // the bar.
    if (submenu) Activate(level.highlighted);
    else if (onBar) OpenBarMenu((barItem_ + 1) % barCount);
  } else if (key.Is(VK_LEFT)) {
    if (levels_.size() > 1) levels_.pop_back();
    else if (onBar) OpenBarMenu((barItem_ + barCount - 1) % barCount);
  } else if (int index = EntryWithMnemonic(levels_.back().entries, MenuCharacter(key)); index >= 0) {
    Activate(index);
  }
}

void MenuTracker::Click(int column, int row) {
  // Searched from the innermost menu outwards, because submenus are painted over their parents.
  // Edges do not count as entries.
  for (std::size_t depth = levels_.size(); depth-- > 0;) {
    Level& level = levels_[depth];
    CellRect inside{level.frame.left + 1, level.frame.top + 1, level.frame.right - 1, level.frame.bottom - 1};
    if (!inside.Contains(column, row)) continue;
    // Deeper menus close first, so the clicked menu is the last level, the one Activate works on.
    levels_.resize(depth + 1);
    Activate(row - inside.top);
    return;
  }
  for (std::size_t item = 0; item < barItems_.size(); ++item) {
    if (barItems_[item].Contains(column, row)) {
      OpenBarMenu(static_cast<int>(item));
      return;
    }
  }
  state_ = State::kDismissed;
}

MenuTracker::State MenuTracker::Handle(const TerminalEvent& event) {
  if (state_ != State::kOpen) return state_;
  switch (event.kind) {
    case TerminalEvent::Kind::kKey: Key(event.key); break;
    case TerminalEvent::Kind::kClick: Click(event.column, event.row); break;
    case TerminalEvent::Kind::kRightClick: state_ = State::kDismissed; break;
    case TerminalEvent::Kind::kResize: break;
  }
  return state_;
}

void MenuTracker::Paint(CellGrid& grid) {
  // Outermost first, so each submenu covers its parent. The frame kept is the one actually drawn,
  // after the pop-up was moved in to fit the grid.
  for (Level& level : levels_) {
    level.frame = PaintPopupMenu(grid, level.entries, level.column, level.row, level.highlighted);
  }
}

}  // namespace win32
