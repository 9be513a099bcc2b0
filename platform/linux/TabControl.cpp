// The "SysTabControl32" class: one row of tabs laid out left to right, each as wide as its text,
// and the selected one. A person changes the selection by clicking a tab or with the arrow keys;
// the parent is asked first (TCN_SELCHANGING) and told after (TCN_SELCHANGE). Programs select
// with TCM_SETCURSEL, which tells nobody, as Windows does.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/linux/ControlProcedures.h"
#include "platform/linux/ControlSupport.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"

namespace win32 {
namespace {

// The layout uses these fixed sizes and the count of UTF-16 units, not the font: "General" is 7 *
// 6 + 12 = 54 wide.
constexpr LONG kTabHeight = 20;
constexpr LONG kCharacterWidth = 6;
constexpr LONG kTabPadding = 12;
constexpr LONG kDisplayMargin = 4;
constexpr int kNone = -1;

struct TabItem {
  std::u16string text;
  LPARAM data = 0;
  DWORD state = 0;
  int image = -1;
};

// Both indices are either kNone or a valid position in items, so code that inserts or erases tabs
// must adjust them as well.
struct TabControlState : ControlState {
  std::vector<TabItem> items;
  int selected = kNone;
  int focused = kNone;
};

int Count(const TabControlState& state) { return static_cast<int>(state.items.size()); }
// WPARAM is unsigned, so a negative index arrives as a huge value and fails this one comparison.
bool Valid(const TabControlState& state, WPARAM index) { return index < state.items.size(); }

// Adds up the widths of the tabs before this one; the index must be valid. With "General" and
// "Fonts", the second tab runs from 54 to 54 + 5 * 6 + 12 = 96.
RECT TabRect(const TabControlState& state, std::size_t index) {
  LONG left = 0;
  for (std::size_t at = 0; at < index; ++at) {
    left += static_cast<LONG>(state.items[at].text.size()) * kCharacterWidth + kTabPadding;
  }
  LONG width = static_cast<LONG>(state.items[index].text.size()) * kCharacterWidth + kTabPadding;
  return RECT{left, 0, left + width, kTabHeight};
}

int HitTab(const TabControlState& state, POINT point) {
  for (std::size_t at = 0; at < state.items.size(); ++at) {
    RECT rect = TabRect(state, at);
    // The right and bottom edges are excluded, so neighbours don't overlap: in that example x = 54
    // belongs to the second tab.
    if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom) {
      return static_cast<int>(at);
    }
  }
  return kNone;
}

// Changes just the fields named in the mask, which lets insertion and TCM_SETITEMW share it. A
// null text pointer with TCIF_TEXT empties the text.
void CopyIn(TabItem& item, const TCITEMW& from) {
  if ((from.mask & TCIF_TEXT) != 0) item.text = from.pszText != nullptr ? from.pszText : u"";
  if ((from.mask & TCIF_PARAM) != 0) item.data = from.lParam;
  if ((from.mask & TCIF_IMAGE) != 0) item.image = from.iImage;
  // Bits outside dwStateMask keep their value: stored 3, mask 1 and new state 0 give 2.
  if ((from.mask & TCIF_STATE) != 0) item.state = (item.state & ~from.dwStateMask) | (from.dwState & from.dwStateMask);
}

LRESULT InsertItem(TabControlState& state, WPARAM index, const TCITEMW* item) {
  if (item == nullptr) return -1;
  TabItem entered;
  CopyIn(entered, *item);
  // An index past the end appends the tab.
  auto at = static_cast<int>(std::min<WPARAM>(index, state.items.size()));
  state.items.insert(state.items.begin() + at, std::move(entered));
  // Tabs from the insertion point on move right, and the indices follow them: with tab 1 selected,
  // inserting at 0 makes it 2. kNone is below every position, so it stays.
  if (state.selected >= at) ++state.selected;
  if (state.focused >= at) ++state.focused;
  // This also applies after the selected tab was deleted: the next one inserted becomes selected.
  // The parent is not notified.
  if (state.selected == kNone) state.selected = at;  // the first tab is selected as it comes
  return at;
}

LRESULT GetItem(const TabControlState& state, WPARAM index, TCITEMW* item) {
  if (item == nullptr || !Valid(state, index)) return FALSE;
  const TabItem& stored = state.items[index];
  // The text is cut to leave room for the terminator: a cchTextMax of 4 returns "Gen" for
  // "General". Requiring a positive size keeps the subtraction below from going negative.
  if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
    std::size_t copied = std::min(stored.text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
    std::copy_n(stored.text.begin(), copied, item->pszText);
    item->pszText[copied] = u'\0';
  }
  if ((item->mask & TCIF_PARAM) != 0) item->lParam = stored.data;
  if ((item->mask & TCIF_IMAGE) != 0) item->iImage = stored.image;
  if ((item->mask & TCIF_STATE) != 0) item->dwState = stored.state & item->dwStateMask;
  return TRUE;
}

LRESULT DeleteItem(TabControlState& state, WPARAM index) {
  if (!Valid(state, index)) return FALSE;
  auto at = static_cast<int>(index);
  state.items.erase(state.items.begin() + at);
  // Deleting the selected tab leaves none selected, with no neighbour taking its place. A later
  // tab keeps its selection by moving down one.
  if (state.selected == at) state.selected = kNone;
  else if (state.selected > at) --state.selected;
  if (state.focused == at) state.focused = kNone;
  else if (state.focused > at) --state.focused;
  return TRUE;
}

LRESULT SetCurrentSelection(TabControlState& state, WPARAM index) {
  // The answer is the earlier selection, so kNone can mean either that nothing was selected or
  // that the index was refused; a refused index changes nothing.
  int previous = state.selected;
  if (!Valid(state, index)) return kNone;
  state.selected = static_cast<int>(index);
  state.focused = state.selected;
  return previous;
}

// The display area below the tabs for a window rectangle (larger FALSE), or the window
// rectangle that holds a display area (larger TRUE).
LRESULT AdjustRect(BOOL larger, RECT* rect) {
  if (rect == nullptr) return 0;
  // One sign serves both directions, making them exact inverses. A window of (0, 0, 200, 100)
  // gives a display area of (4, 24, 196, 96), and that area gives the window back.
  LONG sign = larger != FALSE ? -1 : 1;
  rect->left += sign * kDisplayMargin;
  rect->right -= sign * kDisplayMargin;
  rect->top += sign * (kTabHeight + kDisplayMargin);
  rect->bottom -= sign * kDisplayMargin;
  return 0;
}

LRESULT HitTest(const TabControlState& state, TCHITTESTINFO* info) {
  if (info == nullptr) return kNone;
  int hit = HitTab(state, info->pt);
  info->flags = hit == kNone ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
  return hit;
}

// A person's choice of a tab: asked of the parent, then made and reported.
void ChooseTab(HWND tab, TabControlState& state, int index) {
  // A click beside the tabs arrives as kNone, and an arrow key at either end as the current tab;
  // neither sends a notice.
  if (index == kNone || index == state.selected) return;
  NMHDR asking{};
  // A nonzero answer from the parent vetoes the change.
  if (NotifyParent(tab, TCN_SELCHANGING, asking) != 0) return;
  // The parent's handler may have destroyed the control or deleted tabs, so both the state and the
  // index are checked again before use.
  if (ControlStateOf<TabControlState>(tab) != &state || index >= Count(state)) return;
  // Stored before the second notice, so a handler that sends TCM_GETCURSEL gets the new tab.
  state.selected = index;
  state.focused = index;
  NMHDR told{};
  NotifyParent(tab, TCN_SELCHANGE, told);
}

void LeftButtonDown(HWND tab, TabControlState& state, POINT point) {
  int hit = HitTab(state, point);
  if ((StyleOf(tab) & TCS_FOCUSNEVER) == 0) SetFocus(tab);
  // SetFocus sends messages whose handlers may destroy the control, so the state is looked up
  // again before it is used.
  if (ControlStateOf<TabControlState>(tab) == &state) ChooseTab(tab, state, hit);
}

LRESULT KeyDown(HWND tab, TabControlState& state, WPARAM key, LPARAM lParam) {
  NMTCKEYDOWN notice{};
  notice.wVKey = static_cast<WORD>(key);
  // The parent hears of each key first, even with no tabs; its handler may destroy the control,
  // hence the check that follows.
  NotifyParent(tab, TCN_KEYDOWN, notice.hdr);
  if (ControlStateOf<TabControlState>(tab) != &state || Count(state) == 0) return 0;
  switch (key) {
    case VK_LEFT:
    // With nothing selected, both directions choose the first tab: left gives max(-2, 0) = 0 and
    // right gives min(0, Count - 1) = 0.
    case VK_UP: ChooseTab(tab, state, std::max(state.selected - 1, 0)); return 0;
    case VK_RIGHT:
    case VK_DOWN: ChooseTab(tab, state, std::min(state.selected + 1, Count(state) - 1)); return 0;
    default: return DefWindowProcW(tab, WM_KEYDOWN, key, lParam);
  }
}

LRESULT HandleTabMessage(HWND tab, TabControlState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TCM_GETITEMCOUNT: return Count(state);
    case TCM_INSERTITEMW: return InsertItem(state, wParam, reinterpret_cast<const TCITEMW*>(lParam));
    case TCM_GETITEMW: return GetItem(state, wParam, reinterpret_cast<TCITEMW*>(lParam));
    case TCM_SETITEMW: {
      auto* item = reinterpret_cast<const TCITEMW*>(lParam);
      if (item == nullptr || !Valid(state, wParam)) return FALSE;
      CopyIn(state.items[wParam], *item);
      return TRUE;
    }
    case TCM_DELETEITEM: return DeleteItem(state, wParam);
    case TCM_DELETEALLITEMS:
      state.items.clear();
      state.selected = state.focused = kNone;
      return TRUE;
    case TCM_GETCURSEL: return state.selected;
    case TCM_SETCURSEL: return SetCurrentSelection(state, wParam);
    case TCM_GETCURFOCUS: return state.focused;
    // Moves the focused index alone: the selection stays and the parent is not told.
    case TCM_SETCURFOCUS:
      if (Valid(state, wParam)) state.focused = static_cast<int>(wParam);
      return 0;
    case TCM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (rect == nullptr || !Valid(state, wParam)) return FALSE;
      *rect = TabRect(state, wParam);
      return TRUE;
    }
    case TCM_HITTEST: return HitTest(state, reinterpret_cast<TCHITTESTINFO*>(lParam));
    case TCM_ADJUSTRECT: return AdjustRect(static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
    // Claims the arrow keys, which dialog keyboard handling would otherwise use to move between
    // controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: LeftButtonDown(tab, state, MousePoint(lParam)); return 0;
    case WM_KEYDOWN: return KeyDown(tab, state, wParam, lParam);
    default: return DefWindowProcW(tab, message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK TabControlProcedure(HWND tab, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachControlState<TabControlState>(tab);
  auto* state = ControlStateOf<TabControlState>(tab);
  // Without a state, before WM_NCCREATE for instance, there are no tabs to act on, so default
  // handling applies.
  if (state == nullptr) return DefWindowProcW(tab, message, wParam, lParam);
  LRESULT result = 0;
  if (HandleFontMessage(*state, message, wParam, result)) return result;
  return HandleTabMessage(tab, *state, message, wParam, lParam);
}

}  // namespace win32
