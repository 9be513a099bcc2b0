// The table behind the window handles: one record per live window, found by its handle.
// Handles are never reused, so a stale handle finds nothing. The table knows the family links
// (parent and children in z-order, owner and owned windows) and the active window; the window
// functions of Windows.h work on the records it hands out.
//
// Used from the user-interface thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace win32 {

struct WindowRecord {
  HWND handle = nullptr;
  std::u16string className;
  std::u16string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  HINSTANCE instance = nullptr;
  HWND parent = nullptr;        // the parent of a child window
  HWND owner = nullptr;         // the owner of a top-level window
  std::vector<HWND> children;   // z-order, first created first
};

class WindowTable {
 public:
  // The one window table of the process.
  static WindowTable& Instance();

  // Enters a new window (its handle is assigned here) and links it to its parent; returns it.
  WindowRecord& Add(WindowRecord record);

  // The record of a live window, or null.
  WindowRecord* Find(HWND window);

  // Removes the window, its children and its owned windows; clears the active window when it
  // was among them.
  void Destroy(HWND window);

  HWND active() const { return active_; }
  void SetActive(HWND window) { active_ = window; }

 private:
  WindowTable() = default;

  void Unlink(const WindowRecord& record);
  std::vector<HWND> OwnedBy(HWND owner) const;

  std::map<HWND, std::unique_ptr<WindowRecord>> windows_;
  UINT_PTR nextHandle_ = 0x10000;
  HWND active_ = nullptr;
};

}  // namespace win32
