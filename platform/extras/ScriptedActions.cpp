#include "platform/extras/ScriptedActions.h"

#include <utility>

namespace win32 {

void ScriptedActions::Add(Action action) { actions_.push_back(std::move(action)); }

bool ScriptedActions::PlayNext(HWND window) {
  if (actions_.empty()) return false;
  // Taken off the queue first: the action may open a dialog that asks for the next one.
  Action action = std::move(actions_.front());
  actions_.pop_front();
  action(window);
  return true;
}

}  // namespace win32
