// The table behind the window handles: one record per live window, found by its handle, and
// the window system's single places of state (focus, active window, mouse capture). Handles are
// never reused, so a stale handle finds nothing. Records are shared pointers: Pin keeps a record
// alive while a message is being handled, and Remove only takes it out of the table, so a
// window destroyed inside its own message is reclaimed when the last holder lets go.
//
// Used from the user-interface thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/linux/WindowRecord.h"

namespace win32 {

class WindowTable {
 public:
  // The one window table of the process.
  static WindowTable& Instance();

  // Enters a new window (its handle is assigned here) at the bottom of its parent's children
  // (or of the top-level windows); returns it.
  WindowRecord& Add(std::unique_ptr<WindowRecord> record);

  // The record of a window that is in the table, or null.
  WindowRecord* Find(HWND window) const;

  // The record of a window that is in the table, kept alive by the pointer returned; null when
  // there is no such window.
  std::shared_ptr<WindowRecord> Pin(HWND window) const;

  // Takes the window out of the table and out of its parent's children, and marks it destroyed.
  void Remove(HWND window);

  // The siblings of `window` in z-order, top first: its parent's children, or the top-level
  // windows.
  const std::vector<HWND>& SiblingsOf(const WindowRecord& window) const;

  // Moves the window within its siblings: to the top, to the bottom, or right after `after`.
  void Restack(const WindowRecord& window, HWND after, bool toBottom);

  // Top-level windows owned by `owner`, oldest first.
  std::vector<HWND> OwnedBy(HWND owner) const;

  // Whether any window of the class exists.
  bool AnyOfClass(const WindowClass* windowClass) const;

  HWND focus() const { return focus_; }
  void SetFocusWindow(HWND window) { focus_ = window; }
  HWND active() const { return active_; }
  void SetActive(HWND window) { active_ = window; }
  HWND capture() const { return capture_; }
  void SetCaptureWindow(HWND window) { capture_ = window; }

 private:
  WindowTable() = default;
  std::vector<HWND>& SiblingList(const WindowRecord& window);

  std::map<HWND, std::shared_ptr<WindowRecord>> windows_;
  std::vector<HWND> topLevel_;
  HWND focus_ = nullptr;
  HWND active_ = nullptr;
  HWND capture_ = nullptr;
};

}  // namespace win32
