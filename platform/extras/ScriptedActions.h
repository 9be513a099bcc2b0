// The actions a console command scripts for the dialogs that wait for input, taken in turn:
// the options a person would otherwise type in. Shared by the terminal's presenters.
#pragma once

#include <deque>
#include <functional>

#include "platform/win32/WindowTypes.h"

namespace win32 {

class ScriptedActions {
 public:
  using Action = std::function<void(HWND window)>;

  void Add(Action action);
  void Clear() { actions_.clear(); }
  std::size_t Pending() const { return actions_.size(); }

  // Runs the next action on the window; false when none is left.
  bool PlayNext(HWND window);

 private:
  std::deque<Action> actions_;
};

}  // namespace win32
