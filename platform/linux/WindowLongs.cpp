// The values stored with a window: styles, id, procedure, user data, instance, parent or owner,
// the class's extra bytes (where dialogs keep DWLP_*), and the help context id.
#include <cstring>

#include "platform/linux/WindowAccess.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Messages.h"

namespace {

using win32::WindowRecord;

template <typename Value>
bool ExtraFits(const WindowRecord& record, int index) {
  // The sign is checked before the cast, since a negative index would turn into a huge unsigned
  // number and the sum could wrap: -4 plus 8 gives 4 and would pass. With 16 extra bytes, an
  // 8-byte value fits at index 8 but not at 9.
  return index >= 0 && static_cast<std::size_t>(index) + sizeof(Value) <= record.extra.size();
}

template <typename Value>
Value ReadExtra(const WindowRecord& record, int index) {
  Value value{};
  // Copied byte by byte because the index need not be aligned for the type. There is no bounds
  // check here or in WriteExtra; callers must have passed ExtraFits with the same type.
  std::memcpy(&value, record.extra.data() + index, sizeof(Value));
  return value;
}

template <typename Value>
Value WriteExtra(WindowRecord& record, int index, Value value) {
  Value previous = ReadExtra<Value>(record, index);
  std::memcpy(record.extra.data() + index, &value, sizeof(Value));
  return previous;
}

// Style changes are announced before and after, as Windows does.
DWORD ChangeStyle(HWND window, int index, DWORD style) {
  // The result is used without a null check, so the window must be in the table when this is
  // called; both setters look it up first.
  WindowRecord* record = win32::Windows().Find(window);
  DWORD previous = index == GWL_STYLE ? record->style : record->exStyle;
  STYLESTRUCT change{previous, style};
  // The handler receives the address of the change and may alter styleNew; the altered value is
  // what gets stored.
  SendMessageW(window, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  // The handler may have destroyed the window. Then nothing is stored, no further message goes
  // out, and the old style is still returned.
  record = win32::Windows().Find(window);
  if (record == nullptr) return previous;
  (index == GWL_STYLE ? record->style : record->exStyle) = change.styleNew;
  SendMessageW(window, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  win32::Notify(win32::WindowEventKind::kStyleChanged, window);
  return previous;
}

LONG_PTR ReadValue(const WindowRecord& record, int index) {
  switch (index) {
    // The cast to LONG keeps the bits but makes a style with the top bit set, such as WS_POPUP,
    // come back negative.
    case GWL_STYLE: return static_cast<LONG>(record.style);
    case GWL_EXSTYLE: return static_cast<LONG>(record.exStyle);
    case GWLP_ID: return record.id;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(record.procedure);
    case GWLP_USERDATA: return record.userData;
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(record.instance);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>((record.style & WS_CHILD) != 0 ? record.parent : record.owner);
    default: break;
  }
  // Whatever is not a named value is taken as an offset into the extra bytes. Unknown negative
  // indexes fail ExtraFits and so end in ERROR_INVALID_INDEX.
  if (ExtraFits<LONG_PTR>(record, index)) return ReadExtra<LONG_PTR>(record, index);
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

LONG_PTR WriteValue(HWND window, WindowRecord& record, int index, LONG_PTR value) {
  LONG_PTR previous = 0;
  switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
      // Styles go through ChangeStyle because it sends messages, after which `record` may no
      // longer exist; it must not be touched past this point.
      return static_cast<LONG>(ChangeStyle(window, index, static_cast<DWORD>(value)));
    case GWLP_ID: previous = record.id; record.id = value; return previous;
    case GWLP_WNDPROC:
      previous = reinterpret_cast<LONG_PTR>(record.procedure);
      record.procedure = reinterpret_cast<WNDPROC>(value);
      return previous;
    case GWLP_USERDATA: previous = record.userData; record.userData = value; return previous;
    case GWLP_HINSTANCE:
      previous = reinterpret_cast<LONG_PTR>(record.instance);
      record.instance = reinterpret_cast<HINSTANCE>(value);
      return previous;
    case GWLP_HWNDPARENT:
      if ((record.style & WS_CHILD) != 0) break;  // a child's parent changes with SetParent only
      previous = reinterpret_cast<LONG_PTR>(record.owner);
      // The owner is stored as a top-level window: naming a button as owner makes the dialog
      // around it the owner. OwnedBy compares this field exactly, so a child handle here would not
      // be found under its root.
      record.owner = win32::RootOf(reinterpret_cast<HWND>(value));
      return previous;
    default:
      if (ExtraFits<LONG_PTR>(record, index)) return WriteExtra<LONG_PTR>(record, index, value);
      break;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

// The indexes that the LONG forms refuse with ERROR_INVALID_INDEX.
bool IsPointerOnlyIndex(int index) {
  return index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT;
}

}  // namespace

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
  WindowRecord* record = win32::Lookup(window);
  // Zero can be a stored value as well as the failure result, and success does not reset the last
  // error.
  return record != nullptr ? ReadValue(*record, index) : 0;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
  WindowRecord* record = win32::Lookup(window);
  return record != nullptr ? WriteValue(window, *record, index, value) : 0;
}

LONG GetWindowLongW(HWND window, int index) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return 0;
  if (index >= 0) {
    // Checked with the size of LONG, not LONG_PTR: with 12 extra bytes, a 4-byte LONG at index 8
    // is readable here, while an 8-byte LONG_PTR there is refused.
    if (ExtraFits<LONG>(*record, index)) return ReadExtra<LONG>(*record, index);
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  if (IsPointerOnlyIndex(index)) {  // a pointer does not fit: the Ptr form is needed
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  // The id and user data are stored at pointer width, so only their low part survives this cast.
  return static_cast<LONG>(ReadValue(*record, index));
}

LONG SetWindowLongW(HWND window, int index, LONG value) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return 0;
  if (index >= 0) {
    if (ExtraFits<LONG>(*record, index)) return WriteExtra<LONG>(*record, index, value);
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  if (IsPointerOnlyIndex(index)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    // Passing through DWORD keeps a style with its top bit set from being sign-extended when
    // widened to LONG_PTR.
    return static_cast<LONG>(WriteValue(window, *record, index, static_cast<LONG_PTR>(static_cast<DWORD>(value))));
  }
  // Here the value is widened with its sign, so -1 is stored as -1 at full width; the previous
  // value is narrowed on return.
  return static_cast<LONG>(WriteValue(window, *record, index, value));
}

BOOL SetWindowContextHelpId(HWND window, DWORD contextId) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return FALSE;
  record->contextHelpId = contextId;
  return TRUE;
}

DWORD GetWindowContextHelpId(HWND window) {
  WindowRecord* record = win32::Lookup(window);
  return record != nullptr ? record->contextHelpId : 0;
}
