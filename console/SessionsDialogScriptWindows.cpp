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
  bool commandTaken = false;  // the dialog took the command from its queue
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

// How many times a person presses Down in the freshly opened menu to reach the command (no
// item is highlighted at first, and Down passes over separators); nothing when the menu has
// no such item or it cannot be chosen.
std::optional<int> DownPressesTo(HMENU menu, UINT command) {
  const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
  if (state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED)) != 0) return std::nullopt;
  int presses = 0;
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    if ((GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_SEPARATOR) != 0) continue;
    ++presses;
    if (GetMenuItemID(menu, position) == command) return presses;
  }
  return std::nullopt;
}

void PostKey(HWND window, UINT key) { PostMessageW(window, WM_KEYDOWN, key, 1); }

// A menu about to open tells its owner, which enables its items then: once it is up, its loop
// takes the keys that choose the command, as a person presses them, or Escape when the menu
// has no such command to choose.
LRESULT CALLBACK ChooseInMenu(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  PendingChoice* choice = activeScript != nullptr ? activeScript->choice : nullptr;
  if (code == HC_ACTION && choice != nullptr && !choice->menuOpened &&
      message->message == WM_INITMENUPOPUP) {
    choice->menuOpened = true;
    const std::optional<int> presses =
        DownPressesTo(reinterpret_cast<HMENU>(message->wParam), choice->command);
    if (!presses) {
      PostKey(message->hwnd, VK_ESCAPE);
    } else {
      for (int press = 0; press < *presses; ++press) PostKey(message->hwnd, VK_DOWN);
      PostKey(message->hwnd, VK_RETURN);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Whether the menu sent the command to the dialog: a chosen item's command waits in the queue
// once the menu has gone.
bool CommandWaits(UINT command) {
  MSG waiting{};
  return PeekMessageW(&waiting, nullptr, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) != 0 &&
         LOWORD(waiting.wParam) == command;
}

// What the click's messages do while a menu is awaited. A real list view tracks a pressed
// right button in a loop of its own until the button is let go, and the driver lets it go only
// once the press has been handled: the release follows each press at once, at the same point,
// as a person's click has it. And the command a chosen item sends is noted when the dialog
// takes it, which the driver may have it do before the click returns.
LRESULT CALLBACK WatchClick(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  PendingChoice* choice = activeScript != nullptr ? activeScript->choice : nullptr;
  if (code == HC_ACTION && wParam == PM_REMOVE && choice != nullptr) {
    if (message->message == WM_RBUTTONDOWN && !choice->menuOpened) {
      PostMessageW(message->hwnd, WM_RBUTTONUP, 0, message->lParam);
    } else if (message->message == WM_COMMAND && LOWORD(message->wParam) == choice->command) {
      choice->commandTaken = true;
    }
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
  ThreadHook menuHook(WH_CALLWNDPROCRET, &ChooseInMenu);
  ThreadHook clickHook(WH_GETMESSAGE, &WatchClick);
  if (!menuHook.installed() || !clickHook.installed()) return false;
  PendingChoice choice{command};
  state_->choice = &choice;
  const bool clicked = open();
  state_->choice = nullptr;
  return clicked && choice.menuOpened && (choice.commandTaken || CommandWaits(command));
}

const std::vector<win32::WideString>& SessionsDialogScript::boxTexts() const {
  return state_->boxTexts;
}
