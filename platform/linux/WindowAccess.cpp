/*
 * Resolves window handles for the other window functions, walks from a window up to its top-level
 * window, copies and compares text, and reports changes to the presenter. The walks share one
 * rule: WS_CHILD leads on to the parent and the first window without it ends the walk, so owners
 * are not crossed. An unknown handle sets the last error in Lookup, while the walks and the style
 * readers just answer null, false or 0.
 */
#include "platform/linux/WindowAccess.h"

#include <algorithm>

#include "platform/linux/WindowClasses.h"
#include "platform/win32/Controls.h"
#include "platform/win32/LastError.h"

namespace win32 {

WindowRecord* Lookup(HWND window) {
  WindowRecord* record = Windows().Find(window);
  if (record == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return record;
}

void Notify(WindowEventKind kind, HWND window) {
  WindowEvent event;
  event.kind = kind;
  event.window = window;
  // A window already removed from the table is still reported, with its kind and handle alone;
  // DestroyWindow relies on this, as it notifies after the removal.
  if (const WindowRecord* record = Windows().Find(window)) {
    event.className = record->windowClass->name;
    event.text = record->text;
    // A password is nobody's to record: the presenter sees as many stars as it has characters.
    if (SameClassName(event.className, u"Edit") && (record->style & ES_PASSWORD) != 0) {
      event.text.assign(record->text.size(), u'*');
    }
    event.style = record->style;
    event.id = static_cast<int>(record->id);
    event.parent = (record->style & WS_CHILD) != 0 ? record->parent : record->owner;
  }
  CurrentPresenter().Observe(event);
}

int CopyText(std::u16string_view source, LPWSTR destination, int maxCount) {
  if (destination == nullptr || maxCount <= 0) return 0;
  int copied = static_cast<int>(
      std::min<std::size_t>(source.size(), static_cast<std::size_t>(maxCount - 1)));
  std::copy_n(source.data(), copied, destination);
  destination[copied] = 0;
  return copied;
}

HWND RootOf(HWND window) {
  WindowRecord* record = Windows().Find(window);
  while (record != nullptr && (record->style & WS_CHILD) != 0) {
    WindowRecord* parent = Windows().Find(record->parent);
    // A child whose parent is not in the table is returned as its own root.
    if (parent == nullptr) break;
    record = parent;
  }
  return record != nullptr ? record->handle : nullptr;
}

bool IsSelfOrDescendant(HWND ancestor, HWND window) {
  if (ancestor == nullptr) return false;
  for (WindowRecord* record = Windows().Find(window); record != nullptr;
       record = Windows().Find(record->parent)) {
    // Compared before the style test, so that a top-level window matches itself.
    if (record->handle == ancestor) return true;
    if ((record->style & WS_CHILD) == 0) return false;
  }
  return false;
}

bool EnabledUpToRoot(HWND window) {
  for (WindowRecord* record = Windows().Find(window); record != nullptr;
       record = Windows().Find(record->parent)) {
    if ((record->style & WS_DISABLED) != 0) return false;
    if ((record->style & WS_CHILD) == 0) return true;
  }
  return false;
}

DWORD StyleOf(HWND window) {
  WindowRecord* record = Windows().Find(window);
  return record != nullptr ? record->style : 0;
}

DWORD ExStyleOf(HWND window) {
  WindowRecord* record = Windows().Find(window);
  return record != nullptr ? record->exStyle : 0;
}

void DestroyWindowIfAlive::operator()(HWND__* window) const {
  // Testing first keeps DestroyWindow from setting the last error for a handle that is already
  // gone.
  if (IsWindow(window)) DestroyWindow(window);
}

// Only a to z change, whatever the locale; u'ä' stays as it is.
WCHAR FoldCase(WCHAR c) { return c >= u'a' && c <= u'z' ? static_cast<WCHAR>(c - (u'a' - u'A')) : c; }

bool SameTextIgnoringCase(std::u16string_view left, std::u16string_view right) {
  // The sizes must be compared first, because std::equal reads as many characters from right as
  // left has.
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(), [](WCHAR a, WCHAR b) { return FoldCase(a) == FoldCase(b); });
}

}  // namespace win32
