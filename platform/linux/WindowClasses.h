// The registered window classes: the system classes (buttons, statics, edits, combo boxes, the
// dialog class and, after InitCommonControlsEx, the list view) and the classes programs register.
// A name is looked up as CreateWindowExW does: the instance's own classes first, then global
// ones, then the system's; names compare without regard to case, and an atom finds its class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/extras/WindowFacts.h"
#include "platform/win32/Window.h"

namespace win32 {

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC procedure = nullptr;
  int classExtra = 0;
  int windowExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  LPCWSTR menuName = nullptr;   // as given: an integer resource or the caller's text
  bool system = false;
};

class WindowClasses {
 public:
  // The class table of the process, with the system classes registered.
  static WindowClasses& Instance();

  // Registers the class; 0 with the last error set when it cannot.
  ATOM Register(const WNDCLASSEXW& description, bool system = false);

  // The class the name (or atom) stands for, seen from `instance`; null when none.
  std::shared_ptr<const WindowClass> Find(LPCWSTR nameOrAtom, HINSTANCE instance) const;

  // Takes the class out of the table (windows of it keep their copy); false when none.
  bool Remove(const std::shared_ptr<const WindowClass>& windowClass);

 private:
  WindowClasses();
  std::shared_ptr<const WindowClass> FindExact(LPCWSTR nameOrAtom, HINSTANCE instance,
                                               bool global, bool system) const;

  std::vector<std::shared_ptr<const WindowClass>> classes_;
  ATOM nextAtom_ = 0xC000;
};

}  // namespace win32
