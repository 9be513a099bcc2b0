#include "console/SessionsDialogScript.h"

#include <optional>

#include "console/ConsoleSession.h"
#include "platform/extras/MessageBoxReadingWindows.h"
#include "platform/extras/TerminalPresenter.h"

namespace {

// The menu choice a script waits to make while its click runs.
struct PendingChoice {
  UINT command = 0;
  bool menuOpened = false;
  bool chosen = false;
};

// What the hooks of the running script work on.
struct HookedScript {
  std::vector<win32::WideString> boxTexts;
  PendingChoice* choice = nullptr;  // set while ChooseFromMenu runs its click
};

// The script whose hooks are in place; one at a time, on the user-interface thread.
HookedScript* activeScript = nullptr;

// A box is read once it is activated, when its text is in place; the console's presenter
// answers it afterwards, as it answers every box.
LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && activeScript != nullptr) {
    std::optional<win32::TerminalBox> box = win32::ReadMessageBox(reinterpret_cast<HWND>(wParam));
    if (box) activeScript->boxTexts.push_back(box->text);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Whether the menu has the command as an item a person can choose.
bool Choosable(HMENU menu, UINT command) {
  if (menu == nullptr) return false;
  const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

// A menu loop tells its owner when it first waits for input: the menu is up, and the command
// is chosen in it. The choice reaches the owner as a chosen item's does, once the menu has gone.
LRESULT CALLBACK ChooseInMenu(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  PendingChoice* choice = activeScript != nullptr ? activeScript->choice : nullptr;
  if (code == HC_ACTION && choice != nullptr && !choice->menuOpened &&
      message->message == WM_ENTERIDLE && message->wParam == MSGF_MENU) {
    choice->menuOpened = true;
    HWND menuWindow = reinterpret_cast<HWND>(message->lParam);
    choice->chosen = Choosable(reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0)),
                               choice->command);
    EndMenu();
    if (choice->chosen) PostMessageW(message->hwnd, WM_COMMAND, MAKEWPARAM(choice->command, 0), 0);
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
  bool installed() const { return hook_ != nullptr; }

 private:
  HHOOK hook_;
};

}  // namespace

struct SessionsDialogScript::State : HookedScript {
  explicit State(ConsoleSession& session) : session(session) {}
  ConsoleSession& session;
  ThreadHook boxes{WH_CBT, &WatchBoxes};
};

SessionsDialogScript::SessionsDialogScript(ConsoleSession& session)
    : state_(std::make_unique<State>(session)) {
  activeScript = state_.get();
}

SessionsDialogScript::~SessionsDialogScript() {
  if (activeScript == state_.get()) activeScript = nullptr;
}

void SessionsDialogScript::ScriptInput(Step step) {
  state_->session.Presenter().ScriptInput(std::move(step));
}

bool SessionsDialogScript::ChooseFromMenu(UINT command, const std::function<bool()>& open) {
  ThreadHook hook(WH_CALLWNDPROC, &ChooseInMenu);
  if (!hook.installed()) return false;
  PendingChoice choice{command};
  state_->choice = &choice;
  const bool clicked = open();
  state_->choice = nullptr;
  return clicked && choice.chosen;
}

const std::vector<win32::WideString>& SessionsDialogScript::boxTexts() const {
  return state_->boxTexts;
}
