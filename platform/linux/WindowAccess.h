// What the window functions share: finding a record with the error Windows reports for a bad
// handle, telling the presenter about a change, copying text into a caller's buffer, and the
// family walks (top-level window, descendants) that focus, activation and destruction need.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/extras/Presenter.h"
#include "platform/linux/WindowTable.h"

namespace win32 {

inline WindowTable& Windows() { return WindowTable::Instance(); }

// The record of a window in the table, or null with ERROR_INVALID_WINDOW_HANDLE.
WindowRecord* Lookup(HWND window);

// Tells the current presenter what happened to the window.
void Notify(WindowEventKind kind, HWND window);

// Copies at most maxCount - 1 characters and a terminator; the characters copied.
int CopyText(std::u16string_view source, LPWSTR destination, int maxCount);

// The top-level window of `window` (itself when it is one), or null.
HWND RootOf(HWND window);

// Whether `window` is `ancestor` or one of its descendants.
bool IsSelfOrDescendant(HWND ancestor, HWND window);

// Whether `window` and all its ancestors up to its top-level window are enabled.
bool EnabledUpToRoot(HWND window);

// The style and extended style of a window; 0 for a bad handle.
DWORD StyleOf(HWND window);
DWORD ExStyleOf(HWND window);

// A window destroyed on every way out of a scope (a presenter's failure included), unless it
// is gone already.
struct DestroyWindowIfAlive {
  void operator()(HWND__* window) const;
};
using ScopedWindow = std::unique_ptr<HWND__, DestroyWindowIfAlive>;

// An ASCII letter in upper case: class names, mnemonics and combo box entries compare so.
WCHAR FoldCase(WCHAR c);
bool SameTextIgnoringCase(std::u16string_view left, std::u16string_view right);

}  // namespace win32
