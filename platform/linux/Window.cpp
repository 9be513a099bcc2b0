/*
 * Keeps each window as a record in one shared table and answers the window functions by reading or
 * changing that record. CreateWindowExW fills a record and the table supplies its handle; later
 * calls turn the handle back into the record, mostly through Lookup, which also sets the error for
 * an unknown one. Child, visible and enabled state are bits of the record's style, so changing a
 * bit is the whole effect of showing or enabling a window here. These functions send no window
 * messages themselves.
 */
#include "platform/win32/Window.h"

#include <algorithm>
#include <string>

#include "platform/win32/LastError.h"
#include "platform/linux/WindowTable.h"

namespace {

win32::WindowTable& Table() { return win32::WindowTable::Instance(); }

// The record of the window, or null with ERROR_INVALID_WINDOW_HANDLE.
win32::WindowRecord* Lookup(HWND window) {
  win32::WindowRecord* record = Table().Find(window);
  if (record == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return record;
}

std::u16string ClassNameText(LPCWSTR className) {
  // Null has to be tested first, because IS_INTRESOURCE accepts it too and would name the class
  // "#0".
  if (className == nullptr) return {};
  // An atom is a small number carried in the pointer, so it must be recognised before the pointer
  // is read as text. The atom 0x8002 becomes "#32770".
  if (IS_INTRESOURCE(className)) {
    // A class atom: named the way Windows names unnamed atoms.
    std::string digits = std::to_string(reinterpret_cast<UINT_PTR>(className));
    return u"#" + std::u16string(digits.begin(), digits.end());
  }
  return className;
}

int CopyText(const std::u16string& source, LPWSTR destination, int maxCount) {
  if (destination == nullptr || maxCount <= 0) return 0;
  // One place is kept for the terminator: five characters into a buffer of 4 copy 3 and a zero,
  // and a maxCount of 1 stores the zero alone.
  int copied = static_cast<int>(
      std::min<std::size_t>(source.size(), static_cast<std::size_t>(maxCount - 1)));
  std::copy_n(source.data(), copied, destination);
  destination[copied] = 0;
  return copied;
}

// Climbs parent links while the window has WS_CHILD. A child whose parent is not in the table
// counts as its own top, and an unknown handle gives null.
HWND TopLevelOf(HWND window) {
  win32::WindowRecord* record = Table().Find(window);
  while (record != nullptr && (record->style & WS_CHILD) != 0) {
    win32::WindowRecord* parent = Table().Find(record->parent);
    if (parent == nullptr) break;
    record = parent;
  }
  return record != nullptr ? record->handle : nullptr;
}

}  // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID parameter) {
  bool child = (style & WS_CHILD) != 0;
  // A child needs a parent that the table knows. Another window may leave it null, but a handle
  // that is given must still be found.
  if ((parent != nullptr || child) && Table().Find(parent) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  win32::WindowRecord record;
  record.className = ClassNameText(className);
  record.text = windowName != nullptr ? windowName : u"";
  record.style = style;
  record.exStyle = exStyle;
  // For a child the menu argument carries the control's id, not a menu. The same style bit decides
  // below whether the given window is stored as parent or as owner.
  record.id = child ? static_cast<int>(reinterpret_cast<UINT_PTR>(menu)) : 0;
  record.x = x;
  record.y = y;
  record.width = width;
  record.height = height;
  record.instance = instance;
  (child ? record.parent : record.owner) = parent;
  return Table().Add(std::move(record)).handle;
}

BOOL DestroyWindow(HWND window) {
  if (Lookup(window) == nullptr) return FALSE;
  Table().Destroy(window);
  return TRUE;
}

BOOL IsWindow(HWND window) { return Table().Find(window) != nullptr; }

HWND GetActiveWindow() { return Table().active(); }

HWND SetActiveWindow(HWND window) {
  if (Lookup(window) == nullptr) return nullptr;
  // Read before the change, since the old window is the result. Null can also mean that no window
  // was active, so only the last error tells that from a bad handle.
  HWND previous = Table().active();
  // Activating a child activates the top-level window above it.
  Table().SetActive(TopLevelOf(window));
  return previous;
}

int GetWindowTextW(HWND window, LPWSTR text, int maxCount) {
  win32::WindowRecord* record = Lookup(window);
  return record != nullptr ? CopyText(record->text, text, maxCount) : 0;
}

int GetWindowTextLengthW(HWND window) {
  win32::WindowRecord* record = Lookup(window);
  // The terminator is not counted, so a caller needs a buffer one character larger to get the
  // whole text.
  return record != nullptr ? static_cast<int>(record->text.size()) : 0;
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
  win32::WindowRecord* record = Lookup(window);
  if (record == nullptr) return FALSE;
  record->text = text != nullptr ? text : u"";
  return TRUE;
}

int GetClassNameW(HWND window, LPWSTR className, int maxCount) {
  win32::WindowRecord* record = Lookup(window);
  return record != nullptr ? CopyText(record->className, className, maxCount) : 0;
}

LONG GetWindowLongW(HWND window, int index) {
  win32::WindowRecord* record = Lookup(window);
  if (record == nullptr) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG>(record->style);
    case GWL_EXSTYLE: return static_cast<LONG>(record->exStyle);
    case GWL_ID: return record->id;
    // Zero is also a valid style or id, so a caller tells failure from a zero value by the last
    // error.
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
  }
}

HWND GetParent(HWND window) {
  win32::WindowRecord* record = Lookup(window);
  if (record == nullptr) return nullptr;
  // A child reports its parent and a popup its owner. A window with neither style gets null even
  // when its record has an owner.
  if ((record->style & WS_CHILD) != 0) return record->parent;
  return (record->style & WS_POPUP) != 0 ? record->owner : nullptr;
}

int GetDlgCtrlID(HWND window) {
  win32::WindowRecord* record = Lookup(window);
  return record != nullptr && (record->style & WS_CHILD) != 0 ? record->id : 0;
}

// Returns whether the window was disabled before the call, not whether the call worked; FALSE also
// stands for a bad handle.
BOOL EnableWindow(HWND window, BOOL enable) {
  win32::WindowRecord* record = Lookup(window);
  if (record == nullptr) return FALSE;
  BOOL wasDisabled = (record->style & WS_DISABLED) != 0;
  if (enable) {
    record->style &= ~WS_DISABLED;
  } else {
    record->style |= WS_DISABLED;
  }
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  win32::WindowRecord* record = Lookup(window);
  return record != nullptr && (record->style & WS_DISABLED) == 0;
}

BOOL ShowWindow(HWND window, int command) {
  win32::WindowRecord* record = Lookup(window);
  if (record == nullptr) return FALSE;
  BOOL wasVisible = (record->style & WS_VISIBLE) != 0;
  // Every command but SW_HIDE only sets the visible bit, so minimizing or maximizing commands
  // count as showing. The result is the earlier visibility.
  if (command == SW_HIDE) {
    record->style &= ~WS_VISIBLE;
  } else {
    record->style |= WS_VISIBLE;
  }
  return wasVisible;
}

// A child is visible only if it and each ancestor up to the first window without WS_CHILD have
// WS_VISIBLE: a visible button in a hidden dialog gives FALSE. So does a chain whose parent is not
// in the table.
BOOL IsWindowVisible(HWND window) {
  for (win32::WindowRecord* record = Table().Find(window); record != nullptr;
       record = Table().Find(record->parent)) {
    if ((record->style & WS_VISIBLE) == 0) return FALSE;
    if ((record->style & WS_CHILD) == 0) return TRUE;
  }
  return FALSE;
}
