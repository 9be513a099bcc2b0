// The "Edit" class: a text a person types into. The text is the window's own (WM_GETTEXT reads
// it); typing (WM_CHAR) and deleting honour the read-only style, ES_NUMBER, the case styles and
// the limit, which binds what a person types but not what WM_SETTEXT puts in. Every change
// sends EN_UPDATE and then EN_CHANGE to the parent.
#include <algorithm>
#include <string>

#include "platform/linux/ControlProcedures.h"
#include "platform/linux/ControlSupport.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

namespace win32 {
namespace {

constexpr std::size_t kDefaultLimit = 32767;
constexpr std::size_t kSingleLineMaximum = 0x7FFFFFFE;
constexpr std::size_t kMultiLineMaximum = 0xFFFFFFFF;
constexpr LONG kCharacterWidth = 6;  // the dialog font's average character
constexpr LONG kTextMargin = 2;
constexpr WCHAR kBackspace = 0x08;

// Both positions count UTF-16 units and must stay within the text's length: ReplaceSelection
// subtracts them unsigned, and replace throws for a start past the end. The anchor lies after the
// caret when a selection was made leftwards, so code that needs a range goes through
// SelectionStart and SelectionEnd.
struct EditState : ControlState {
  std::size_t anchor = 0;   // where the selection started
  std::size_t caret = 0;    // where it ends: the caret
  std::size_t limit = kDefaultLimit;
  bool modified = false;
};

bool HasStyle(HWND edit, DWORD style) { return (StyleOf(edit) & style) != 0; }

// Gives the window record's own string, not a copy, so an edit through it changes the window's
// text at once. The handle must belong to an existing window, as the record is dereferenced
// directly.
std::u16string& TextOf(HWND edit) { return Windows().Find(edit)->text; }

std::size_t SelectionStart(const EditState& state) { return std::min(state.anchor, state.caret); }
std::size_t SelectionEnd(const EditState& state) { return std::max(state.anchor, state.caret); }

void Select(EditState& state, std::size_t anchor, std::size_t caret, std::size_t length) {
  state.anchor = std::min(anchor, length);
  state.caret = std::min(caret, length);
}

void Changed(HWND edit) {
  Notify(WindowEventKind::kTextChanged, edit);
  NotifyParent(edit, EN_UPDATE);
  NotifyParent(edit, EN_CHANGE);
}

// Puts `inserted` in place of the selection, cut to what the limit leaves room for. Returns
// whether anything changed.
bool ReplaceSelection(HWND edit, EditState& state, std::u16string inserted) {
  std::u16string& text = TextOf(edit);
  std::size_t start = SelectionStart(state);
  std::size_t end = SelectionEnd(state);
  std::size_t kept = text.size() - (end - start);
  // The selection counts as room because it is about to go: with a limit of 5 and "ell" selected
  // in "hello", 2 units are kept and 3 may come in. Text already over the limit, which WM_SETTEXT
  // allows, gives 0 instead of a wrapped subtraction.
  std::size_t room = state.limit > kept ? state.limit - kept : 0;
  if (inserted.size() > room) {
    inserted.resize(room);
    NotifyParent(edit, EN_MAXTEXT);
    // With no room and no selection nothing changes, so the modified flag stays and no change is
    // announced. With a selection the code goes on and removes it, even if none of the new text
    // fits.
    if (inserted.empty() && start == end) return false;
  }
  text.replace(start, end - start, inserted);
  state.anchor = state.caret = start + inserted.size();
  state.modified = true;
  // Comes last, so that a parent reading the text, the selection or the modified flag in its
  // handler finds the new values.
  Changed(edit);
  return true;
}

WCHAR Cased(HWND edit, WCHAR c) {
  if (HasStyle(edit, ES_UPPERCASE) && c >= u'a' && c <= u'z') return static_cast<WCHAR>(c - 32);
  if (HasStyle(edit, ES_LOWERCASE) && c >= u'A' && c <= u'Z') return static_cast<WCHAR>(c + 32);
  return c;
}

// With nothing selected, the unit before the caret is selected first and then replaced by nothing:
// in "abc" with the caret at 2 the anchor moves to 1, "b" goes and both positions end at 1.
void DeleteBackward(HWND edit, EditState& state) {
  if (state.anchor == state.caret) {
    if (state.caret == 0) return;
    state.anchor = state.caret - 1;
  }
  ReplaceSelection(edit, state, {});
}

// Works as DeleteBackward does, but stretches the selection over the unit after the caret, so the
// caret keeps its place; at the end of the text there is nothing to take.
void DeleteForward(HWND edit, EditState& state) {
  if (state.anchor == state.caret) {
    if (state.caret >= TextOf(edit).size()) return;
    state.anchor = state.caret + 1;
  }
  ReplaceSelection(edit, state, {});
}

// Backspace is handled here because it arrives as a character, while Delete arrives as a key and
// goes through KeyDown, which makes its own read-only check.
void Type(HWND edit, EditState& state, WCHAR c) {
  if (HasStyle(edit, ES_READONLY)) return;
  if (c == kBackspace) {
    DeleteBackward(edit, state);
    return;
  }
  // Stands before the control character and ES_NUMBER tests, either of which would drop the line
  // break. In a single-line field a carriage return falls through and is ignored.
  if (c == u'\r' && HasStyle(edit, ES_MULTILINE)) {
    ReplaceSelection(edit, state, u"\r\n");
    return;
  }
  if (c < 0x20) return;  // other control characters are commands, not text
  if (HasStyle(edit, ES_NUMBER) && (c < u'0' || c > u'9')) return;
  ReplaceSelection(edit, state, std::u16string(1, Cased(edit, c)));
}

// Shift keeps the anchor where it is, so the selection grows or shrinks with the caret; without
// Shift both positions land on the target and the selection is gone.
void MoveCaret(HWND edit, EditState& state, std::size_t to) {
  std::size_t length = TextOf(edit).size();
  bool extend = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  Select(state, extend ? state.anchor : to, to, length);
}

LRESULT KeyDown(HWND edit, EditState& state, WPARAM key, LPARAM lParam) {
  std::size_t length = TextOf(edit).size();
  switch (key) {
    case VK_LEFT: MoveCaret(edit, state, state.caret > 0 ? state.caret - 1 : 0); return 0;
    case VK_RIGHT: MoveCaret(edit, state, std::min(state.caret + 1, length)); return 0;
    case VK_HOME: MoveCaret(edit, state, 0); return 0;
    case VK_END: MoveCaret(edit, state, length); return 0;
    case VK_DELETE:
      if (!HasStyle(edit, ES_READONLY)) DeleteForward(edit, state);
      return 0;
    default: return DefWindowProcW(edit, WM_KEYDOWN, key, lParam);
  }
}

LRESULT SetText(HWND edit, EditState& state, LPCWSTR text) {
  SetOwnText(edit, text != nullptr ? text : u"");
  // The old positions may lie beyond the end of the new text, so both go back to the start.
  state.anchor = state.caret = 0;
  state.modified = false;
  // As on Windows, a multi-line field does not report text put in by WM_SETTEXT to its parent.
  if (!HasStyle(edit, ES_MULTILINE)) {
    NotifyParent(edit, EN_UPDATE);
    NotifyParent(edit, EN_CHANGE);
  }
  return TRUE;
}

// A negative position means the end of the text, so 0 and -1 on "hello" select 0 to 5, the whole
// text. The values are narrowed to int first, because a 32-bit -1 may arrive as 0xFFFFFFFF in a
// 64-bit parameter and would otherwise count as a large position.
void SetSelection(HWND edit, EditState& state, WPARAM start, LPARAM end) {
  std::size_t length = TextOf(edit).size();
  auto position = [length](LONG_PTR value) {
    return value < 0 ? length : std::min(static_cast<std::size_t>(value), length);
  };
  if (static_cast<int>(start) == -1) {
    state.anchor = state.caret;  // takes the selection away
    return;
  }
  Select(state, position(static_cast<LONG_PTR>(static_cast<int>(start))), position(static_cast<LONG_PTR>(static_cast<int>(end))), length);
}

LRESULT GetSelection(const EditState& state, WPARAM startOut, LPARAM endOut) {
  auto start = static_cast<DWORD>(SelectionStart(state));
  auto end = static_cast<DWORD>(SelectionEnd(state));
  if (auto* out = reinterpret_cast<DWORD*>(startOut)) *out = start;
  if (auto* out = reinterpret_cast<DWORD*>(endOut)) *out = end;
  // The result has 16 bits for each position: 3 to 7 gives 0x00070003. Larger positions cannot be
  // packed, so -1 is returned and the caller has to use the two out values, which are already
  // filled.
  if (start > 0xFFFF || end > 0xFFFF) return -1;
  return MAKELRESULT(start, end);
}

void SetLimit(HWND edit, EditState& state, WPARAM limit) {
  if (limit != 0) {
    state.limit = limit;
  } else {
    // A limit of 0 asks for the largest one, which depends on whether the field has several lines.
    state.limit = HasStyle(edit, ES_MULTILINE) ? kMultiLineMaximum : kSingleLineMaximum;
  }
}

// The style bit is the only record of the read-only state; typing, Delete and WM_CLEAR test it
// each time, so the change counts from the next message on.
void SetReadOnly(HWND edit, bool readOnly) {
  WindowRecord* record = Windows().Find(edit);
  if (readOnly) {
    record->style |= ES_READONLY;
  } else {
    record->style &= ~ES_READONLY;
  }
  Notify(WindowEventKind::kStyleChanged, edit);
}

void PlaceCaretAt(HWND edit, EditState& state, POINT point) {
  SetFocus(edit);
  // Half a character is added so that a click goes to the nearer gap: x = 4 gives 5 / 6 = 0, x = 5
  // gives 6 / 6 = 1. Clicks left of the text must become 0 before the cast, or a negative column
  // would turn into a huge one and land at the end.
  LONG column = std::max<LONG>((point.x - kTextMargin + kCharacterWidth / 2) / kCharacterWidth, 0);
  std::size_t at = std::min(static_cast<std::size_t>(column), TextOf(edit).size());
  MoveCaret(edit, state, at);
}

// Return is claimed only by a multi-line field with ES_WANTRETURN; otherwise it is left to the
// dialog, which uses it for the default button.
LRESULT DialogCode(HWND edit, WPARAM key) {
  LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  if (HasStyle(edit, ES_MULTILINE) && key == VK_RETURN && HasStyle(edit, ES_WANTRETURN)) {
    code |= DLGC_WANTALLKEYS;
  }
  return code;
}

LRESULT HandleEditMessage(HWND edit, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: state.limit = kDefaultLimit; return 0;
    case WM_SETTEXT: return SetText(edit, state, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETDLGCODE: return DialogCode(edit, wParam);
    case WM_CHAR: Type(edit, state, static_cast<WCHAR>(wParam)); return 0;
    case WM_KEYDOWN: return KeyDown(edit, state, wParam, lParam);
    case WM_CLEAR:
      if (!HasStyle(edit, ES_READONLY) && state.anchor != state.caret) ReplaceSelection(edit, state, {});
      return 0;
    case WM_LBUTTONDOWN: PlaceCaretAt(edit, state, MousePoint(lParam)); return 0;
    case WM_SETFOCUS: NotifyParent(edit, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParent(edit, EN_KILLFOCUS); return 0;
    case EM_SETSEL: SetSelection(edit, state, wParam, lParam); return 0;
    case EM_GETSEL: return GetSelection(state, wParam, lParam);
    case EM_REPLACESEL:
      // The read-only style is not tested here, since it binds the person typing and not the
      // program.
      ReplaceSelection(edit, state, lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : u"");
      return 0;
    case EM_LIMITTEXT: SetLimit(edit, state, wParam); return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(state.limit);
    case EM_SETREADONLY: SetReadOnly(edit, wParam != FALSE); return TRUE;
    case EM_GETMODIFY: return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY: state.modified = wParam != FALSE; return 0;
    default: return DefWindowProcW(edit, message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  // The state has to exist before the lookup below. WM_NCCREATE then still runs on to
  // DefWindowProcW, whose result decides whether creation continues.
  if (message == WM_NCCREATE) AttachControlState<EditState>(edit);
  auto* state = ControlStateOf<EditState>(edit);
  if (state == nullptr) return DefWindowProcW(edit, message, wParam, lParam);
  LRESULT result = 0;
  if (HandleFontMessage(*state, message, wParam, result)) return result;
  return HandleEditMessage(edit, *state, message, wParam, lParam);
}

}  // namespace win32
