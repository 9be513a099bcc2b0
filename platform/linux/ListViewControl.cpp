// The "SysListView32" class in report mode: rows of texts under columns, each row with a state
// (selected, focused) and item data. Every state change is asked of the parent first
// (LVN_ITEMCHANGING) and reported after (LVN_ITEMCHANGED); deleting rows reports each one
// (LVN_DELETEITEM), destroying the control included, so owners can release their item data.
// Clicks select rows as Windows does: a row is hit on its first column, or anywhere along it
// with LVS_EX_FULLROWSELECT; NM_CLICK, NM_DBLCLK and NM_RCLICK follow, and a right click that
// nobody handled becomes WM_CONTEXTMENU.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/linux/ControlProcedures.h"
#include "platform/linux/ControlSupport.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"

namespace win32 {
namespace {

// Layout sizes in pixels. The font is not measured: hit tests, rectangles and automatic widths
// rest on these numbers, so a change here moves them together.
constexpr LONG kHeaderHeight = 21;
constexpr LONG kRowHeight = 17;
constexpr int kCharacterWidth = 6;
constexpr int kCellPadding = 12;
constexpr int kNoItem = -1;

// `texts` grows on demand and may be shorter than the column list, so cells are read through
// TextOf. `state` holds LVIS_ bits.
struct ListItem {
  std::vector<std::u16string> texts;   // by subitem
  UINT state = 0;
  LPARAM data = 0;
};

struct ListColumn {
  std::u16string text;
  int width = 0;
  int format = LVCFMT_LEFT;
};

// A parent's handler can destroy the control during a notification, which is why some functions
// compare ControlStateOf with their `state` before going on. `selectionMark` is a row index and
// must be shifted when rows above it come or go.
struct ListViewState : ControlState {
  std::vector<ListItem> items;
  std::vector<ListColumn> columns;
  DWORD extendedStyle = 0;
  int selectionMark = kNoItem;
  int pressedItem = kNoItem;
  bool pressed = false;
};

int Count(const ListViewState& state) { return static_cast<int>(state.items.size()); }
bool Valid(const ListViewState& state, int index) { return index >= 0 && index < Count(state); }

// A subitem outside the stored texts, negative included, reads as empty. The fallback is static so
// that the returned reference stays valid after the call.
const std::u16string& TextOf(const ListItem& item, int subItem) {
  static const std::u16string empty;
  return subItem >= 0 && static_cast<std::size_t>(subItem) < item.texts.size() ? item.texts[static_cast<std::size_t>(subItem)] : empty;
}

// Fills the gap up to `subItem` with empty texts: writing subitem 3 of a row with one text grows
// it to four, leaving 1 and 2 empty. A null text clears the cell.
void SetTextOf(ListItem& item, int subItem, LPCWSTR text) {
  if (subItem < 0) return;
  if (item.texts.size() <= static_cast<std::size_t>(subItem)) item.texts.resize(static_cast<std::size_t>(subItem) + 1);
  item.texts[static_cast<std::size_t>(subItem)] = text != nullptr ? text : u"";
}

// Returns the parent's answer; for LVN_ITEMCHANGING a nonzero answer refuses the change.
LRESULT SendListNotification(HWND list, UINT code, int index, UINT newState, UINT oldState, UINT changed,
                             LPARAM data, POINT point = {}) {
  NMLISTVIEW notice{};
  notice.iItem = index;
  notice.uNewState = newState;
  notice.uOldState = oldState;
  notice.uChanged = changed;
  notice.ptAction = point;
  notice.lParam = data;
  return NotifyParent(list, code, notice.hdr);
}

// Changes the item's state bits in `mask`, asking the parent first; false when refused or
// nothing changed.
bool ChangeState(HWND list, ListViewState& state, int index, UINT newBits, UINT mask) {
  if (!Valid(state, index)) return false;
  UINT old = state.items[static_cast<std::size_t>(index)].state;
  // Bits outside `mask` stay as they were: with old = 3 (focused and selected), newBits = 0 and
  // mask = 2 (selected), wanted is 1, so the focus survives.
  UINT wanted = (old & ~mask) | (newBits & mask);
  if (wanted == old) return false;
  LPARAM data = state.items[static_cast<std::size_t>(index)].data;
  if (SendListNotification(list, LVN_ITEMCHANGING, index, wanted, old, LVIF_STATE, data) != 0) return false;
  // The parent's handler may have deleted rows while it was asked, so the index is checked again
  // before the write.
  if (!Valid(state, index)) return false;
  state.items[static_cast<std::size_t>(index)].state = wanted;
  SendListNotification(list, LVN_ITEMCHANGED, index, wanted, old, LVIF_STATE, data);
  return true;
}

// Setting selection in a single-selection list, or the focus anywhere, takes it from the rest.
void SetItemState(HWND list, ListViewState& state, int index, UINT newBits, UINT mask) {
  bool single = (StyleOf(list) & LVS_SINGLESEL) != 0;
  for (int other = 0; other < Count(state); ++other) {
    if (other == index) continue;
    UINT clear = 0;
    // Other rows lose a bit just when this call sets it: both `mask` and `newBits` must contain
    // it, so clearing one row's selection leaves the rest alone.
    if ((mask & newBits & LVIS_SELECTED) != 0 && single) clear |= LVIS_SELECTED;
    if ((mask & newBits & LVIS_FOCUSED) != 0) clear |= LVIS_FOCUSED;
    if (clear != 0) ChangeState(list, state, other, 0, clear);
  }
  // Comes after the loop so that the previous holder is asked to give up the bit before the new
  // row gains it.
  ChangeState(list, state, index, newBits, mask);
}

// Deselects the other rows, then selects and focuses `index`. With kNoItem it just clears the
// selection, while focus and selection mark stay where they were.
void SelectOnly(HWND list, ListViewState& state, int index) {
  for (int other = 0; other < Count(state); ++other) {
    if (other != index) ChangeState(list, state, other, 0, LVIS_SELECTED);
  }
  if (Valid(state, index)) {
    SetItemState(list, state, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    state.selectionMark = index;
  }
}

LRESULT SetItemStateMessage(HWND list, ListViewState& state, WPARAM index, const LVITEMW* item) {
  if (item == nullptr) return FALSE;
  int at = static_cast<int>(index);
  if (at == -1) {
    for (int each = 0; each < Count(state); ++each) ChangeState(list, state, each, item->state, item->stateMask);
    return TRUE;
  }
  if (!Valid(state, at)) return FALSE;
  SetItemState(list, state, at, item->state, item->stateMask);
  return TRUE;
}

// The index for a new text in a sorted list, or -1 when the list does not sort. The strict
// comparison places it behind equal texts: ascending "a", "c", "c", "d" with a new "c" gives 3. It
// relies on the rows being in order already and compares UTF-16 code units, so "B" comes before
// "a".
int SortedPosition(HWND list, const ListViewState& state, const std::u16string& text) {
  DWORD style = StyleOf(list);
  if ((style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) == 0) return -1;
  bool descending = (style & LVS_SORTDESCENDING) != 0;
  auto at = std::find_if(state.items.begin(), state.items.end(), [&](const ListItem& item) {
    return descending ? TextOf(item, 0) < text : text < TextOf(item, 0);
  });
  return static_cast<int>(at - state.items.begin());
}

LRESULT InsertItem(HWND list, ListViewState& state, const LVITEMW* item) {
  if (item == nullptr || item->iSubItem != 0) return -1;
  ListItem entered;
  if ((item->mask & LVIF_TEXT) != 0) SetTextOf(entered, 0, item->pszText);
  if ((item->mask & LVIF_PARAM) != 0) entered.data = item->lParam;
  if ((item->mask & LVIF_STATE) != 0) entered.state = item->state & item->stateMask;
  // Out-of-range positions are pulled in instead of rejected: 99 in a list of three rows appends
  // at 3, a negative one inserts at 0.
  int index = std::clamp(item->iItem, 0, Count(state));
  int sorted = SortedPosition(list, state, TextOf(entered, 0));
  if (sorted >= 0) index = sorted;
  state.items.insert(state.items.begin() + index, std::move(entered));
  // Keeps the mark on the same row: mark 2 becomes 3 after an insert at 1. kNoItem is below any
  // index and stays.
  if (state.selectionMark >= index) ++state.selectionMark;
  SendListNotification(list, LVN_INSERTITEM, index, 0, 0, 0, state.items[static_cast<std::size_t>(index)].data);
  return index;
}

// A text or item data change, asked of the parent and reported as LVIF_TEXT or LVIF_PARAM.
bool ChangeContent(HWND list, ListViewState& state, int index, UINT changed, int subItem, LPCWSTR text, LPARAM data) {
  // The caller must have checked `index`, as the row is read before the first Valid call here.
  ListItem& current = state.items[static_cast<std::size_t>(index)];
  if (SendListNotification(list, LVN_ITEMCHANGING, index, current.state, current.state, changed, current.data) != 0) {
    return false;
  }
  if (!Valid(state, index)) return false;
  // Looked up afresh, because rows inserted or deleted by the parent's handler can move the
  // vector's elements and leave `current` dangling.
  ListItem& item = state.items[static_cast<std::size_t>(index)];
  if (changed == LVIF_TEXT) SetTextOf(item, subItem, text);
  if (changed == LVIF_PARAM) item.data = data;
  SendListNotification(list, LVN_ITEMCHANGED, index, item.state, item.state, changed, item.data);
  return true;
}

bool ValidSubItem(const ListViewState& state, int subItem) {
  // A list without columns still has subitem 0, hence the minimum of 1.
  return subItem >= 0 && subItem < std::max<int>(static_cast<int>(state.columns.size()), 1);
}

LRESULT SetItem(HWND list, ListViewState& state, const LVITEMW* item) {
  if (item == nullptr || !Valid(state, item->iItem) || !ValidSubItem(state, item->iSubItem)) return FALSE;
  if ((item->mask & LVIF_TEXT) != 0) ChangeContent(list, state, item->iItem, LVIF_TEXT, item->iSubItem, item->pszText, 0);
  // The text change above let the parent run code, so the row may be gone. Item data and state
  // belong to the whole row and are taken with subitem 0.
  if ((item->mask & LVIF_PARAM) != 0 && item->iSubItem == 0 && Valid(state, item->iItem)) {
    ChangeContent(list, state, item->iItem, LVIF_PARAM, 0, nullptr, item->lParam);
  }
  if ((item->mask & LVIF_STATE) != 0 && item->iSubItem == 0) {
    SetItemState(list, state, item->iItem, item->state, item->stateMask);
  }
  return TRUE;
}

LRESULT SetItemText(HWND list, ListViewState& state, WPARAM index, const LVITEMW* item) {
  int at = static_cast<int>(index);
  if (item == nullptr || !Valid(state, at) || !ValidSubItem(state, item->iSubItem)) return FALSE;
  return ChangeContent(list, state, at, LVIF_TEXT, item->iSubItem, item->pszText, 0) ? TRUE : FALSE;
}

LRESULT GetItemText(const ListViewState& state, WPARAM index, LVITEMW* item) {
  int at = static_cast<int>(index);
  if (item == nullptr) return 0;
  if (!Valid(state, at)) {
    CopyText(u"", item->pszText, item->cchTextMax);
    return 0;
  }
  return CopyText(TextOf(state.items[static_cast<std::size_t>(at)], item->iSubItem), item->pszText, item->cchTextMax);
}

LRESULT GetItem(const ListViewState& state, LVITEMW* item) {
  if (item == nullptr || !Valid(state, item->iItem)) return FALSE;
  const ListItem& found = state.items[static_cast<std::size_t>(item->iItem)];
  if ((item->mask & LVIF_TEXT) != 0) CopyText(TextOf(found, item->iSubItem), item->pszText, item->cchTextMax);
  if ((item->mask & LVIF_STATE) != 0) item->state = found.state & item->stateMask;
  if ((item->mask & LVIF_PARAM) != 0) item->lParam = found.data;
  return TRUE;
}

LRESULT DeleteItem(HWND list, ListViewState& state, WPARAM index) {
  int at = static_cast<int>(index);
  if (!Valid(state, at)) return FALSE;
  // Sent before the erase, while the index and item data still refer to a present row, so that the
  // owner can look it up.
  SendListNotification(list, LVN_DELETEITEM, at, 0, 0, 0, state.items[static_cast<std::size_t>(at)].data);
  if (!Valid(state, at)) return FALSE;
  state.items.erase(state.items.begin() + at);
  if (state.selectionMark == at) state.selectionMark = kNoItem;
  // Rows behind the deleted one move up by one: deleting row 1 turns mark 3 into 2. A mark just
  // reset to kNoItem is below `at` and is not touched.
  if (state.selectionMark > at) --state.selectionMark;
  return TRUE;
}

LRESULT DeleteAllItems(HWND list, ListViewState& state) {
  // A nonzero answer to LVN_DELETEALLITEMS skips the LVN_DELETEITEM for each row; it does not stop
  // the rows from being removed.
  bool suppressed = SendListNotification(list, LVN_DELETEALLITEMS, kNoItem, 0, 0, 0, 0) != 0;
  if (!suppressed) {
    // Copied first, as a handler that changes the list would upset a loop over `items`. This
    // function erases nothing until the loop ends, so rows are reported under their original
    // indexes.
    std::vector<LPARAM> data;
    for (const ListItem& item : state.items) data.push_back(item.data);
    for (std::size_t at = 0; at < data.size(); ++at) {
      SendListNotification(list, LVN_DELETEITEM, static_cast<int>(at), 0, 0, 0, data[at]);
    }
  }
  // A handler may have destroyed the control; `state` is then no longer the attached object and
  // must not be touched.
  if (ControlStateOf<ListViewState>(list) != &state) return TRUE;
  state.items.clear();
  state.selectionMark = kNoItem;
  return TRUE;
}

// The first row after `start` that has every requested state, or -1. A start of -1 begins at row
// 0, a start of 2 at row 3. Without LVNI_SELECTED or LVNI_FOCUSED `matching` is 0, so the very
// next row matches.
LRESULT NextItem(const ListViewState& state, WPARAM start, LPARAM flags) {
  UINT wanted = static_cast<UINT>(flags) & (LVNI_SELECTED | LVNI_FOCUSED);
  int from = static_cast<int>(start) < 0 ? 0 : static_cast<int>(start) + 1;
  for (int at = from; at < Count(state); ++at) {
    UINT itemState = state.items[static_cast<std::size_t>(at)].state;
    UINT matching = (wanted & LVNI_SELECTED ? LVIS_SELECTED : 0u) | (wanted & LVNI_FOCUSED ? LVIS_FOCUSED : 0u);
    if ((itemState & matching) == matching) return at;
  }
  return -1;
}

int SelectedCount(const ListViewState& state) {
  return static_cast<int>(std::count_if(state.items.begin(), state.items.end(),
                                        [](const ListItem& item) { return (item.state & LVIS_SELECTED) != 0; }));
}

// An estimate from the character count: "Name" gives 4 * 6 + 12 = 36 pixels.
int TextWidth(const std::u16string& text) { return static_cast<int>(text.size()) * kCharacterWidth + kCellPadding; }

LRESULT SetColumnWidth(ListViewState& state, WPARAM column, LPARAM width) {
  if (column >= state.columns.size()) return FALSE;
  int wanted = static_cast<int>(width);
  if (wanted == LVSCW_AUTOSIZE || wanted == LVSCW_AUTOSIZE_USEHEADER) {
    // Both automatic modes take the widest cell; the header mode also counts the column's own
    // title. In a list without rows, LVSCW_AUTOSIZE therefore gives 0.
    int widest = wanted == LVSCW_AUTOSIZE_USEHEADER ? TextWidth(state.columns[column].text) : 0;
    for (const ListItem& item : state.items) widest = std::max(widest, TextWidth(TextOf(item, static_cast<int>(column))));
    wanted = widest;
  }
  state.columns[column].width = std::max(wanted, 0);
  return TRUE;
}

LRESULT InsertColumn(ListViewState& state, WPARAM index, const LVCOLUMNW* column) {
  if (column == nullptr) return -1;
  ListColumn entered;
  if ((column->mask & LVCF_TEXT) != 0 && column->pszText != nullptr) entered.text = column->pszText;
  if ((column->mask & LVCF_WIDTH) != 0) entered.width = std::max(column->cx, 0);
  if ((column->mask & LVCF_FMT) != 0) entered.format = column->fmt;
  int at = std::clamp(static_cast<int>(index), 0, static_cast<int>(state.columns.size()));
  state.columns.insert(state.columns.begin() + at, std::move(entered));
  if (at > 0) {
    for (ListItem& item : state.items) {
      // Moves the texts from `at` on one subitem to the right so that they stay under their
      // columns: A, B, C with a column inserted at 1 becomes A, empty, B, C. Rows with fewer texts
      // need no entry, as TextOf reads the missing ones as empty.
      if (item.texts.size() > static_cast<std::size_t>(at)) item.texts.insert(item.texts.begin() + at, std::u16string());
    }
  }
  return at;
}

LRESULT GetColumn(const ListViewState& state, WPARAM index, LVCOLUMNW* column) {
  if (column == nullptr || index >= state.columns.size()) return FALSE;
  const ListColumn& found = state.columns[index];
  if ((column->mask & LVCF_TEXT) != 0) CopyText(found.text, column->pszText, column->cchTextMax);
  if ((column->mask & LVCF_WIDTH) != 0) column->cx = found.width;
  if ((column->mask & LVCF_FMT) != 0) column->fmt = found.format;
  if ((column->mask & LVCF_SUBITEM) != 0) column->iSubItem = static_cast<int>(index);
  return TRUE;
}

LRESULT SetExtendedStyle(ListViewState& state, WPARAM mask, LPARAM style) {
  DWORD previous = state.extendedStyle;
  // A zero mask means that the whole style is replaced; otherwise bits outside it stay. With
  // previous 0x21, mask 0x20 and style 0 the result is 0x01.
  DWORD bits = mask != 0 ? static_cast<DWORD>(mask) : 0xFFFFFFFFu;
  state.extendedStyle = (previous & ~bits) | (static_cast<DWORD>(style) & bits);
  return static_cast<LRESULT>(previous);
}

LONG FirstRowTop(HWND list) { return (StyleOf(list) & LVS_NOCOLUMNHEADER) != 0 ? 0 : kHeaderHeight; }

// The column under x, or -1 past the last one.
int ColumnAt(const ListViewState& state, LONG x) {
  LONG left = 0;
  // Adds up widths from the left: with columns of 100 and 50, x = 99 is in column 0, 100 in column
  // 1 and 150 past the end (-1). A column of width 0 is not hit.
  for (std::size_t at = 0; at < state.columns.size(); ++at) {
    left += state.columns[at].width;
    if (x < left) return static_cast<int>(at);
  }
  // Without columns the whole row counts as column 0, so HitRow still finds rows by their first
  // column.
  return state.columns.empty() && x >= 0 ? 0 : -1;
}

// The row a click at the point hits.
int HitRow(HWND list, const ListViewState& state, POINT point) {
  LONG top = FirstRowTop(list);
  if (point.y < top) return kNoItem;
  // With a header, y = 60 gives (60 - 21) / 17 = 2, the third row. Points above the rows were
  // turned away first, as a small negative offset would round to row 0.
  int row = static_cast<int>((point.y - top) / kRowHeight);
  if (!Valid(state, row)) return kNoItem;
  bool fullRow = (state.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
  if (!fullRow && ColumnAt(state, point.x) != 0) return kNoItem;
  return row;
}

UINT KeyFlags() {
  UINT flags = 0;
  if ((GetKeyState(VK_SHIFT) & 0x8000) != 0) flags |= 0x0004;   // LVKF_SHIFT
  if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) flags |= 0x0002; // LVKF_CONTROL
  return flags;
}

LRESULT SendActivation(HWND list, const ListViewState& state, UINT code, int row, POINT point) {
  NMITEMACTIVATE notice{};
  notice.iItem = row;
  notice.iSubItem = row == kNoItem ? 0 : std::max(ColumnAt(state, point.x), 0);
  notice.ptAction = point;
  notice.uKeyFlags = KeyFlags();
  if (Valid(state, row)) {
    notice.uNewState = state.items[static_cast<std::size_t>(row)].state;
    notice.uOldState = notice.uNewState;
    notice.lParam = state.items[static_cast<std::size_t>(row)].data;
  }
  return NotifyParent(list, code, notice.hdr);
}

void LeftButtonDown(HWND list, ListViewState& state, WPARAM keys, POINT point) {
  SetFocus(list);
  int row = HitRow(list, state, point);
  // Ctrl toggles rows where several may be selected; in a single-selection list it is ignored and
  // the click selects as usual.
  bool toggle = (keys & MK_CONTROL) != 0 && (StyleOf(list) & LVS_SINGLESEL) == 0;
  if (toggle && row != kNoItem) {
    UINT selected = state.items[static_cast<std::size_t>(row)].state & LVIS_SELECTED;
    SetItemState(list, state, row, (selected ^ LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  } else if (row != kNoItem) {
    SelectOnly(list, state, row);
  } else if (!toggle) {
    // A plain click on empty space clears the selection; a toggling Ctrl click there leaves it.
    SelectOnly(list, state, kNoItem);
  }
  state.pressed = true;
  state.pressedItem = row;
}

void LeftButtonUp(HWND list, ListViewState& state, POINT point) {
  // A release without a press in this list is ignored. This also holds back a second NM_CLICK
  // after a double click, because WM_LBUTTONDBLCLK does not set `pressed`.
  if (!state.pressed) return;
  state.pressed = false;
  SendActivation(list, state, NM_CLICK, HitRow(list, state, point), point);
}

void DoubleClick(HWND list, ListViewState& state, POINT point) {
  int row = HitRow(list, state, point);
  SendActivation(list, state, NM_DBLCLK, row, point);
  // The NM_DBLCLK handler may have closed the list, so the control's state must still be this
  // object before LVN_ITEMACTIVATE is sent.
  if (row != kNoItem && ControlStateOf<ListViewState>(list) == &state) {
    SendActivation(list, state, LVN_ITEMACTIVATE, row, point);
  }
}

void RightButtonDown(HWND list, ListViewState& state, POINT point) {
  SetFocus(list);
  int row = HitRow(list, state, point);
  if (row == kNoItem) {
    SelectOnly(list, state, kNoItem);
  } else if ((state.items[static_cast<std::size_t>(row)].state & LVIS_SELECTED) == 0) {
    SelectOnly(list, state, row);
  } else {
    // Right-clicking a row that is already selected keeps the rest of the selection, so a context
    // menu can act on several rows; just the focus moves.
    SetItemState(list, state, row, LVIS_FOCUSED, LVIS_FOCUSED);
  }
}

void RightButtonUp(HWND list, ListViewState& state, POINT point) {
  if (SendActivation(list, state, NM_RCLICK, HitRow(list, state, point), point) != 0) return;
  if (!IsWindow(list)) return;
  POINT screen = point;
  ClientToScreen(list, &screen);
  SendMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(screen.x, screen.y));
}

int FocusedRow(const ListViewState& state) {
  return static_cast<int>(NextItem(state, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

LRESULT KeyDown(HWND list, ListViewState& state, WPARAM key, LPARAM lParam) {
  NMLVKEYDOWN notice{};
  notice.wVKey = static_cast<WORD>(key);
  NotifyParent(list, LVN_KEYDOWN, notice.hdr);
  // LVN_KEYDOWN goes out first and its handler may destroy the list or delete rows, so both are
  // checked before the focus is read.
  if (ControlStateOf<ListViewState>(list) != &state || Count(state) == 0) return 0;
  int focused = FocusedRow(state);
  int target = kNoItem;
  switch (key) {
    // Without a focused row `focused` is -1: Down gives min(0, last) = 0 and Up gives max(-2, 0) =
    // 0. At either end the target is the same row again.
    case VK_DOWN: target = std::min(focused + 1, Count(state) - 1); break;
    case VK_UP: target = std::max(focused - 1, 0); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count(state) - 1; break;
    default: return DefWindowProcW(list, WM_KEYDOWN, key, lParam);
  }
  SelectOnly(list, state, target);
  return 0;
}

// The row's rectangle: all of it, or the first column's label.
LRESULT ItemRect(HWND list, const ListViewState& state, WPARAM index, RECT* rect) {
  if (rect == nullptr || !Valid(state, static_cast<int>(index))) return FALSE;
  // rect->left carries the LVIR_ code in, so it is read before the rectangle is written over it.
  bool label = rect->left == LVIR_LABEL || rect->left == LVIR_ICON;
  RECT client{};
  GetClientRect(list, &client);
  // Row 2 under a header starts at 21 + 2 * 17 = 55 and ends at 72.
  LONG top = FirstRowTop(list) + static_cast<LONG>(index) * kRowHeight;
  LONG firstWidth = state.columns.empty() ? client.right : state.columns.front().width;
  LONG right = client.right;
  if (label) {
    right = firstWidth;
  } else if (!state.columns.empty()) {
    right = 0;
    for (const ListColumn& column : state.columns) right += column.width;
  }
  *rect = RECT{0, top, right, top + kRowHeight};
  return TRUE;
}

// `handled` is separate from the result because 0 is a valid answer to many of these messages. It
// starts true and the default case takes it back, which lets HandleListMessage try the column
// messages next.
LRESULT HandleItemMessage(HWND list, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  auto* item = reinterpret_cast<LVITEMW*>(lParam);
  switch (message) {
    case LVM_GETITEMCOUNT: return Count(state);
    case LVM_INSERTITEMW: return InsertItem(list, state, item);
    case LVM_SETITEMW: return SetItem(list, state, item);
    case LVM_GETITEMW: return GetItem(state, item);
    case LVM_SETITEMTEXTW: return SetItemText(list, state, wParam, item);
    case LVM_GETITEMTEXTW: return GetItemText(state, wParam, item);
    case LVM_DELETEITEM: return DeleteItem(list, state, wParam);
    case LVM_DELETEALLITEMS: return DeleteAllItems(list, state);
    case LVM_SETITEMSTATE: return SetItemStateMessage(list, state, wParam, item);
    case LVM_GETITEMSTATE:
      return Valid(state, static_cast<int>(wParam)) ? state.items[wParam].state & static_cast<UINT>(lParam) : 0;
    case LVM_GETNEXTITEM: return NextItem(state, wParam, lParam);
    case LVM_GETSELECTEDCOUNT: return SelectedCount(state);
    case LVM_GETSELECTIONMARK: return state.selectionMark;
    case LVM_SETSELECTIONMARK: {
      int previous = state.selectionMark;
      state.selectionMark = static_cast<int>(lParam);
      return previous;
    }
    case LVM_GETITEMRECT: return ItemRect(list, state, wParam, reinterpret_cast<RECT*>(lParam));
    case LVM_ENSUREVISIBLE: return Valid(state, static_cast<int>(wParam)) ? TRUE : FALSE;
    default: handled = false; return 0;
  }
}

LRESULT HandleColumnMessage(ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  switch (message) {
    case LVM_INSERTCOLUMNW: return InsertColumn(state, wParam, reinterpret_cast<const LVCOLUMNW*>(lParam));
    case LVM_GETCOLUMNW: return GetColumn(state, wParam, reinterpret_cast<LVCOLUMNW*>(lParam));
    case LVM_DELETECOLUMN:
      if (wParam >= state.columns.size()) return FALSE;
      state.columns.erase(state.columns.begin() + static_cast<std::ptrdiff_t>(wParam));
      return TRUE;
    case LVM_SETCOLUMNWIDTH: return SetColumnWidth(state, wParam, lParam);
    case LVM_GETCOLUMNWIDTH: return wParam < state.columns.size() ? state.columns[wParam].width : 0;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: return SetExtendedStyle(state, wParam, lParam);
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return static_cast<LRESULT>(state.extendedStyle);
    default: handled = false; return 0;
  }
}

LRESULT HandleListMessage(HWND list, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  LRESULT result = HandleItemMessage(list, state, message, wParam, lParam, handled);
  if (!handled) result = HandleColumnMessage(state, message, wParam, lParam, handled);
  if (handled) return result;
  switch (message) {
    // Asks the dialog manager for arrow keys and characters; without this a dialog would use the
    // arrows to move between controls and KeyDown would not see them.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: LeftButtonDown(list, state, wParam, MousePoint(lParam)); return 0;
    case WM_LBUTTONUP: LeftButtonUp(list, state, MousePoint(lParam)); return 0;
    case WM_LBUTTONDBLCLK: DoubleClick(list, state, MousePoint(lParam)); return 0;
    case WM_RBUTTONDOWN: RightButtonDown(list, state, MousePoint(lParam)); return 0;
    case WM_RBUTTONUP: RightButtonUp(list, state, MousePoint(lParam)); return 0;
    case WM_KEYDOWN: return KeyDown(list, state, wParam, lParam);
    case WM_SETFOCUS: {
      NMHDR notice{};
      NotifyParent(list, NM_SETFOCUS, notice);
      return 0;
    }
    case WM_KILLFOCUS: {
      NMHDR notice{};
      NotifyParent(list, NM_KILLFOCUS, notice);
      return 0;
    }
    case WM_DESTROY: DeleteAllItems(list, state); return 0;
    default: return DefWindowProcW(list, message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK ListViewProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  // The state is attached at WM_NCCREATE. Messages that find no state, such as those sent before
  // it, get the default handling.
  if (message == WM_NCCREATE) AttachControlState<ListViewState>(list);
  auto* state = ControlStateOf<ListViewState>(list);
  if (state == nullptr) return DefWindowProcW(list, message, wParam, lParam);
  LRESULT result = 0;
  if (HandleFontMessage(*state, message, wParam, result)) return result;
  return HandleListMessage(list, *state, message, wParam, lParam);
}

}  // namespace win32
