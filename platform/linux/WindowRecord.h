// One window's state in the window table: what Windows keeps for a window (class, text, styles,
// id, rectangle, family links, procedure, user data and extra bytes, icons, menu bar, help id)
// and the state of the control or dialog its class procedure attached. Records are shared: the
// dispatcher holds one while a message to the window is handled, so a window destroyed from
// inside its own message lives on, marked destroyed, until that message returns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/Window.h"

namespace win32 {

struct WindowClass;

// The state a class procedure keeps with its window (a control's items, a dialog's default
// button), created on WM_NCCREATE and released with the record.
class WindowState {
 public:
  virtual ~WindowState() = default;
};

struct WindowRecord {
  HWND handle = nullptr;
  std::shared_ptr<const WindowClass> windowClass;
  std::u16string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;              // a child's id
  HMENU menu = nullptr;         // a top-level window's menu bar
  RECT rect{};                  // in the parent's client coordinates, the screen's at the top
  HINSTANCE instance = nullptr;
  HWND parent = nullptr;        // the parent of a child window
  HWND owner = nullptr;         // the owner of a top-level window
  std::vector<HWND> children;   // z-order, top first: first created first
  WNDPROC procedure = nullptr;
  LONG_PTR userData = 0;
  std::vector<BYTE> extra;      // the class's cbWndExtra bytes
  HICON smallIcon = nullptr;
  HICON bigIcon = nullptr;
  DWORD contextHelpId = 0;
  bool destroying = false;      // DestroyWindow has begun; still a window until removed
  bool heardDestroy = false;    // WM_DESTROY has been sent to it
  bool destroyed = false;       // out of the table; the record lingers while a message holds it
  std::unique_ptr<WindowState> state;
};

}  // namespace win32
