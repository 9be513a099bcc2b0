// The "ComboBox" class: a list of texts (each with item data) and the text shown for the
// selection. A CBS_DROPDOWN (or CBS_SIMPLE) combo box shows it in an edit control of its own
// (id 1001) that a person types into, which the combo box reports as CBN_EDITUPDATE and
// CBN_EDITCHANGE; a CBS_DROPDOWNLIST one shows the selected item. Setting the selection by
// message sends no notification; a person's choice sends CBN_SELCHANGE.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/linux/ControlProcedures.h"
#include "platform/linux/ControlSupport.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

namespace win32 {
namespace {

constexpr int kEditId = 1001;

struct ComboItem {
  std::u16string text;
  LPARAM data = 0;
};

// selected is an index into items or CB_ERR (-1), and a change to items must keep it on the same
// item or reset it. edit stays null for a CBS_DROPDOWNLIST box, and much of the code below tests
// that instead of the style.
struct ComboState : ControlState {
  std::vector<ComboItem> items;
  int selected = CB_ERR;
  bool dropped = false;
  HWND edit = nullptr;
  bool settingEdit = false;   // the combo box itself changes the edit's text
};

bool IsList(HWND combo) { return (StyleOf(combo) & 0x3u) == CBS_DROPDOWNLIST; }

int Count(const ComboState& state) { return static_cast<int>(state.items.size()); }
// The cast to int turns a WPARAM of -1, which callers send for no selection, into a negative index
// that fails here.
bool Valid(const ComboState& state, WPARAM index) {
  return static_cast<int>(index) >= 0 && static_cast<int>(index) < Count(state);
}

bool StartsWith(const std::u16string& text, std::u16string_view prefix) {
  return prefix.size() <= text.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char16_t a, char16_t b) { return FoldCase(a) == FoldCase(b); });
}

bool SameText(const std::u16string& text, std::u16string_view other) { return SameTextIgnoringCase(text, other); }

bool Before(const std::u16string& left, const std::u16string& right) {
  return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                      [](char16_t a, char16_t b) { return FoldCase(a) < FoldCase(b); });
}

// Shows `text` where the combo box shows its selection.
void ShowText(HWND combo, ComboState& state, const std::u16string& text) {
  if (state.edit != nullptr) {
    // SetWindowTextW makes the edit report a change to this box before it returns; the flag lets
    // EditNotification tell that from typing and keep it from the parent.
    state.settingEdit = true;
    SetWindowTextW(state.edit, text.c_str());
    state.settingEdit = false;
  } else {
    SetOwnText(combo, text);
  }
}

// An index out of range, -1 included, clears the selection and the shown text and still answers
// CB_ERR, so that answer does not mean nothing changed.
LRESULT SetSelection(HWND combo, ComboState& state, WPARAM index) {
  if (!Valid(state, index)) {
    state.selected = CB_ERR;
    ShowText(combo, state, u"");
    return CB_ERR;
  }
  state.selected = static_cast<int>(index);
  ShowText(combo, state, state.items[index].text);
  return state.selected;
}

// Searches after `start` (-1: from the first item) with wrap-around.
template <typename Matches>
int Find(const ComboState& state, WPARAM start, Matches matches) {
  int count = Count(state);
  // The item at start is tried last: with 4 items and start 1 the order is 2, 3, 0, 1. A start
  // outside the list begins at 0, and an empty list never reaches the remainder by count.
  int first = static_cast<int>(start) >= 0 && static_cast<int>(start) < count ? static_cast<int>(start) + 1 : 0;
  for (int step = 0; step < count; ++step) {
    int at = (first + step) % count;
    if (matches(state.items[static_cast<std::size_t>(at)].text)) return at;
  }
  return CB_ERR;
}

std::u16string_view TextArgument(LPARAM lParam) {
  return lParam != 0 ? std::u16string_view(reinterpret_cast<LPCWSTR>(lParam)) : std::u16string_view();
}

LRESULT Insert(HWND combo, ComboState& state, int index, LPARAM lParam, bool sorted) {
  ComboItem item{std::u16string(TextArgument(lParam)), 0};
  if (index == -1 || index == Count(state)) {
    index = Count(state);
    if (sorted) {
      // The binary search needs the items already in Before order; upper_bound puts a text after
      // those equal to it, so equal texts keep the order they were added in.
      auto at = std::upper_bound(state.items.begin(), state.items.end(), item,
                                 [](const ComboItem& a, const ComboItem& b) { return Before(a.text, b.text); });
      index = static_cast<int>(at - state.items.begin());
    }
  } else if (index < 0 || index > Count(state)) {
    return CB_ERR;
  }
  state.items.insert(state.items.begin() + index, std::move(item));
  // Keeps the selection on its item: with 2 selected, an insertion at 1 makes it 3. CB_ERR is -1,
  // below any index, and stays.
  if (state.selected >= index) ++state.selected;
  return index;
}

LRESULT Delete(HWND combo, ComboState& state, WPARAM index) {
  if (!Valid(state, index)) return CB_ERR;
  state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(index));
  int deleted = static_cast<int>(index);
  if (state.selected == deleted) {
    state.selected = CB_ERR;
    // In the kinds with an edit, the edit keeps its text even though the selection is gone.
    if (IsList(combo)) ShowText(combo, state, u"");
  } else if (state.selected > deleted) {
    // With 3 selected, deleting item 1 moves the selected item to 2.
    --state.selected;
  }
  return Count(state);
}

void Drop(HWND combo, ComboState& state, bool show) {
  // Asking for the state the list is already in does nothing, so CBN_DROPDOWN and CBN_CLOSEUP are
  // sent only on a real change.
  if (show == state.dropped) return;
  if (show) {
    // Sent before dropped is set, so the parent can fill the list before Notify announces that it
    // is open.
    NotifyParent(combo, CBN_DROPDOWN);
    state.dropped = true;
  } else {
    state.dropped = false;
    NotifyParent(combo, CBN_CLOSEUP);
  }
  Notify(WindowEventKind::kStyleChanged, combo);
}

// A person's choice of an item.
void Choose(HWND combo, ComboState& state, int index) {
  // Refusing the current index keeps keys that lead nowhere silent, and refusing one out of range
  // lets KeyDown pass its sums unchecked.
  if (index < 0 || index >= Count(state) || index == state.selected) return;
  // The selection changes first, so a parent that asks for CB_GETCURSEL on CBN_SELCHANGE gets the
  // new index.
  SetSelection(combo, state, static_cast<WPARAM>(index));
  NotifyParent(combo, CBN_SELCHANGE);
}

void CloseList(HWND combo, ComboState& state, bool accepted) {
  if (!state.dropped) return;
  NotifyParent(combo, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
  Drop(combo, state, false);
}

LRESULT KeyDown(HWND combo, ComboState& state, WPARAM key, LPARAM lParam) {
  switch (key) {
    case VK_F4: Drop(combo, state, !state.dropped); return 0;
    // With nothing selected (-1), up gives max(-2, 0) = 0 and down gives 0, so both pick the first
    // item; down on the last item gives Count, which Choose refuses.
    case VK_UP: Choose(combo, state, std::max(state.selected - 1, 0)); return 0;
    case VK_DOWN: Choose(combo, state, state.selected + 1); return 0;
    case VK_HOME: Choose(combo, state, 0); return 0;
    case VK_END: Choose(combo, state, Count(state) - 1); return 0;
    case VK_RETURN: CloseList(combo, state, true); return 0;
    case VK_ESCAPE: CloseList(combo, state, false); return 0;
    default: return DefWindowProcW(combo, WM_KEYDOWN, key, lParam);
  }
}

void TypeToSelect(HWND combo, ComboState& state, WCHAR c) {
  if (c < 0x20) return;
  std::u16string prefix(1, c);
  // Starting after the selection makes a repeated letter step through its items: with Alpha, Beta
  // and Apple and the first selected, A picks Apple, then Alpha again.
  int found = Find(state, static_cast<WPARAM>(state.selected), [&](const std::u16string& text) { return StartsWith(text, prefix); });
  if (found != CB_ERR) Choose(combo, state, found);
}

void CreateEdit(HWND combo, ComboState& state) {
  DWORD style = StyleOf(combo);
  if ((style & 0x3u) == CBS_DROPDOWNLIST) return;
  RECT client{};
  GetClientRect(combo, &client);
  DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
  if ((style & CBS_UPPERCASE) != 0) editStyle |= ES_UPPERCASE;
  if ((style & CBS_LOWERCASE) != 0) editStyle |= ES_LOWERCASE;
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(combo, GWLP_HINSTANCE));
  // The edit is a child of the box, so its notifications come back here as WM_COMMAND, where
  // HandleComboMessage knows them by this handle.
  state.edit = CreateWindowExW(0, WC_EDITW, u"", editStyle, 0, 0, client.right, client.bottom, combo,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kEditId)), instance, nullptr);
}

// The focus leaves the box (or its edit). That ends any choice unmade, open list or not, as
// comctl32's box does.
void Leave(HWND combo, ComboState& state) {
  // The parent hears CBN_SELENDCANCEL, then CBN_CLOSEUP if the list was open, then CBN_KILLFOCUS.
  NotifyParent(combo, CBN_SELENDCANCEL);
  Drop(combo, state, false);
  NotifyParent(combo, CBN_KILLFOCUS);
}

void EditNotification(HWND combo, ComboState& state, WORD code) {
  // EN_KILLFOCUS does not say where the focus went, so GetFocus is asked; a move from the edit to
  // the box itself is no leaving. This comes before the settingEdit test, which holds back only
  // text changes.
  if (code == EN_KILLFOCUS && !IsSelfOrDescendant(combo, GetFocus())) Leave(combo, state);
  if (state.settingEdit) return;
  if (code == EN_CHANGE) NotifyParent(combo, CBN_EDITCHANGE);
  if (code == EN_UPDATE) NotifyParent(combo, CBN_EDITUPDATE);
}

LRESULT SetText(HWND combo, ComboState& state, LPARAM lParam) {
  std::u16string_view text = TextArgument(lParam);
  if (state.edit == nullptr) {
    // Without an edit the box can only show one of its items, so the whole text must match one,
    // case aside; otherwise the call fails and the selection stays.
    int found = Find(state, static_cast<WPARAM>(-1), [&](const std::u16string& item) { return SameText(item, text); });
    if (found == CB_ERR) return CB_ERR;
    SetSelection(combo, state, static_cast<WPARAM>(found));
    return TRUE;
  }
  // Only the edit's text changes; selected keeps its index even when the text differs from that
  // item.
  ShowText(combo, state, std::u16string(text));
  return TRUE;
}

LRESULT GetText(HWND combo, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  // ShowText puts the text in the edit when there is one and in the window's own record otherwise;
  // reading has to follow the same choice.
  if (state.edit != nullptr) return SendMessageW(state.edit, message, wParam, lParam);
  return DefWindowProcW(combo, message, wParam, lParam);
}

LRESULT HandleItemMessage(HWND combo, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  // A flag is needed beside the result, since 0 and CB_ERR are both proper answers to item
  // messages.
  handled = true;
  switch (message) {
    case CB_ADDSTRING: return Insert(combo, state, -1, lParam, (StyleOf(combo) & CBS_SORT) != 0);
    case CB_INSERTSTRING: return Insert(combo, state, static_cast<int>(wParam), lParam, false);
    case CB_DELETESTRING: return Delete(combo, state, wParam);
    case CB_RESETCONTENT:
      state.items.clear();
      state.selected = CB_ERR;
      ShowText(combo, state, u"");
      return CB_OKAY;
    case CB_GETCOUNT: return Count(state);
    case CB_GETCURSEL: return state.selected;
    case CB_SETCURSEL: return SetSelection(combo, state, wParam);
    case CB_GETLBTEXT: {
      if (!Valid(state, wParam) || lParam == 0) return CB_ERR;
      const std::u16string& text = state.items[wParam].text;
      auto* buffer = reinterpret_cast<LPWSTR>(lParam);
      // The message carries no buffer size: the caller must have room for CB_GETLBTEXTLEN units
      // plus the terminator, 4 for a text of 3.
      std::copy(text.begin(), text.end(), buffer);
      buffer[text.size()] = 0;
      return static_cast<LRESULT>(text.size());
    }
    case CB_GETLBTEXTLEN: return Valid(state, wParam) ? static_cast<LRESULT>(state.items[wParam].text.size()) : CB_ERR;
    case CB_FINDSTRING:
      return Find(state, wParam, [&](const std::u16string& text) { return StartsWith(text, TextArgument(lParam)); });
    case CB_FINDSTRINGEXACT:
      return Find(state, wParam, [&](const std::u16string& text) { return SameText(text, TextArgument(lParam)); });
    case CB_SELECTSTRING: {
      int found = Find(state, wParam, [&](const std::u16string& text) { return StartsWith(text, TextArgument(lParam)); });
      // No match leaves the selection alone, unlike CB_SETCURSEL with a bad index.
      return found == CB_ERR ? CB_ERR : SetSelection(combo, state, static_cast<WPARAM>(found));
    }
    case CB_SETITEMDATA:
      if (!Valid(state, wParam)) return CB_ERR;
      state.items[wParam].data = lParam;
      return TRUE;
    case CB_GETITEMDATA: return Valid(state, wParam) ? state.items[wParam].data : CB_ERR;
    case CB_LIMITTEXT:
      if (state.edit != nullptr) SendMessageW(state.edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case CB_SHOWDROPDOWN: Drop(combo, state, wParam != FALSE); return TRUE;
    case CB_GETDROPPEDSTATE: return state.dropped ? TRUE : FALSE;
    default: handled = false; return 0;
  }
}

LRESULT HandleComboMessage(HWND combo, ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  LRESULT result = HandleItemMessage(combo, state, message, wParam, lParam, handled);
  if (handled) return result;
  switch (message) {
    case WM_CREATE: CreateEdit(combo, state); return 0;
    case WM_SETFONT:
      if (state.edit != nullptr) SendMessageW(state.edit, WM_SETFONT, wParam, lParam);
      return 0;
    case WM_ENABLE:
      if (state.edit != nullptr) EnableWindow(state.edit, wParam != FALSE);
      return 0;
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lParam) == state.edit) EditNotification(combo, state, HIWORD(wParam));
      return 0;
    case WM_SETTEXT: return SetText(combo, state, lParam);
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return GetText(combo, state, message, wParam, lParam);
    case WM_GETDLGCODE: {
      auto* keyMessage = reinterpret_cast<const MSG*>(lParam);
      // While the list is open, Enter and Escape are claimed here, so the dialog manager leaves
      // them to KeyDown, which closes the list, instead of using them for the dialog's default or
      // cancel button.
      bool closing = state.dropped && keyMessage != nullptr && keyMessage->message == WM_KEYDOWN &&
                     (wParam == VK_RETURN || wParam == VK_ESCAPE);
      return DLGC_WANTCHARS | DLGC_WANTARROWS | (closing ? DLGC_WANTMESSAGE : 0);
    }
    case WM_SETFOCUS:
      if (state.edit != nullptr) {
        SendMessageW(state.edit, EM_SETSEL, 0, -1);
        // This takes the focus from the box again, and the WM_KILLFOCUS that follows names the
        // edit, a descendant, so Leave is not run.
        SetFocus(state.edit);
      }
      NotifyParent(combo, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (!IsSelfOrDescendant(combo, reinterpret_cast<HWND>(wParam))) Leave(combo, state);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(combo);
      Drop(combo, state, !state.dropped);
      return 0;
    case WM_KEYDOWN: return KeyDown(combo, state, wParam, lParam);
    case WM_SYSKEYDOWN:
      if (wParam == VK_DOWN || wParam == VK_UP) {
        Drop(combo, state, !state.dropped);
        return 0;
      }
      return DefWindowProcW(combo, message, wParam, lParam);
    case WM_CHAR:
      if (state.edit == nullptr) TypeToSelect(combo, state, static_cast<WCHAR>(wParam));
      return 0;
    default: return DefWindowProcW(combo, message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK ComboBoxProcedure(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachControlState<ComboState>(combo);
  auto* state = ControlStateOf<ComboState>(combo);
  if (state == nullptr) return DefWindowProcW(combo, message, wParam, lParam);
  LRESULT result = 0;
  // WM_SETFONT is stored and still goes on, because HandleComboMessage has to hand it to the edit;
  // only WM_GETFONT ends here.
  if (HandleFontMessage(*state, message, wParam, result) && message == WM_GETFONT) return result;
  return HandleComboMessage(combo, *state, message, wParam, lParam);
}

}  // namespace win32
