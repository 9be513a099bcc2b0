#include "console/SessionsDialogScript.h"

#include <optional>

#include "console/ConsoleSession.h"
#include "platform/extras/MessageBoxReadingWindows.h"
#include "platform/extras/TerminalPresenter.h"

namespace {

// The box texts of the running script; one script at a time, on the user-interface thread.
std::vector<win32::WideString>* activeBoxTexts = nullptr;

// A box is read once it is activated, when its text is in place; the console's presenter
// answers it afterwards, as it answers every box.
LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && activeBoxTexts != nullptr) {
    std::optional<win32::TerminalBox> box = win32::ReadMessageBox(reinterpret_cast<HWND>(wParam));
    if (box) activeBoxTexts->push_back(box->text);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A hook of this thread for the lifetime of the guard.
class ThreadHook {
 public:
  ThreadHook(int kind, HOOKPROC procedure)
      : hook_(SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId())) {}
  ~ThreadHook() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
  }
  ThreadHook(const ThreadHook&) = delete;
  ThreadHook& operator=(const ThreadHook&) = delete;

 private:
  HHOOK hook_;
};

}  // namespace

struct SessionsDialogScript::State {
  explicit State(ConsoleSession& session) : presenter(session.Presenter()) {}
  win32::TerminalPresenter& presenter;
  std::vector<win32::WideString> boxTexts;
  ThreadHook boxes{WH_CBT, &WatchBoxes};
};

SessionsDialogScript::SessionsDialogScript(ConsoleSession& session)
    : state_(std::make_unique<State>(session)) {
  activeBoxTexts = &state_->boxTexts;
}

SessionsDialogScript::~SessionsDialogScript() {
  if (activeBoxTexts == &state_->boxTexts) activeBoxTexts = nullptr;
}

void SessionsDialogScript::ScriptInput(Step step) { state_->presenter.ScriptInput(std::move(step)); }

bool SessionsDialogScript::ChooseFromMenu(UINT command, const std::function<bool()>& open) {
  win32::TerminalPresenter& presenter = state_->presenter;
  const std::size_t menusBefore = presenter.MenuChoices().size();
  presenter.ScriptMenuChoice(command);
  if (!open()) return false;
  // The presenter clicks the command once the menu is up; a menu that never opened leaves
  // nothing chosen.
  return presenter.MenuChoices().size() > menusBefore && presenter.MenuChoices().back() == command;
}

const std::vector<win32::WideString>& SessionsDialogScript::boxTexts() const {
  return state_->boxTexts;
}
