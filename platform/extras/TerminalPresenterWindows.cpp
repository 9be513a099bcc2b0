#include "platform/extras/TerminalPresenter.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/MessageBoxReadingWindows.h"
#include "platform/extras/TerminalText.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

// Often enough that a script runs without a noticeable pause; the timer is only dispatched
// when the loop has nothing else to do.
constexpr UINT kTickMilliseconds = 10;

thread_local TerminalPresenter* currentPresenter = nullptr;

struct ThreadWindows {
  HWND dialog = nullptr;  // the first enabled, visible dialog in z-order
  HWND menu = nullptr;    // a visible pop-up menu
};

BOOL CALLBACK Collect(HWND window, LPARAM found) {
  auto& windows = *reinterpret_cast<ThreadWindows*>(found);
  if (!IsWindowVisible(window)) return TRUE;
  if (windows.menu == nullptr && HasWindowClass(window, _T("#32768"))) windows.menu = window;
  if (windows.dialog == nullptr && IsWindowEnabled(window) && HasWindowClass(window, kDialogClass)) windows.dialog = window;
  return TRUE;
}

// The modal window of this thread that waits: the active window when it is an enabled dialog
// (its owners are disabled while it runs), else the first such dialog.
ThreadWindows WaitingWindows() {
  ThreadWindows windows;
  EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
  HWND active = GetActiveWindow();
  if (active != nullptr && IsWindowVisible(active) && IsWindowEnabled(active) && HasWindowClass(active, kDialogClass)) {
    windows.dialog = active;
  }
  return windows;
}

// Where a person clicks the menu's item with the command: its centre on the screen; nothing
// when the menu has no such item.
std::optional<POINT> ItemCentre(HMENU menu, UINT command) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    if (GetMenuItemID(menu, position) != command) continue;
    RECT rect{};
    if (!GetMenuItemRect(nullptr, menu, static_cast<UINT>(position), &rect)) return std::nullopt;
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  return std::nullopt;
}

// A property sheet is known by its shape, a dialog holding a tab control and the pages beside
// it; asking with a sheet's message could be answered by a dialog that uses the number itself.
bool IsPropertySheet(HWND dialog) {
  bool tabs = false;
  bool page = false;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    tabs = tabs || HasWindowClass(child, WC_TABCONTROLW);
    page = page || HasWindowClass(child, kDialogClass);
  }
  return tabs && page;
}

// Marks the window as being worked on for the life of the guard, so that a tick dispatched by
// the work itself leaves it alone.
class BusyGuard {
 public:
  BusyGuard(std::vector<HWND>& busy, HWND window) : busy_(busy) { busy_.push_back(window); }
  ~BusyGuard() { busy_.pop_back(); }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  std::vector<HWND>& busy_;
};

}  // namespace

TerminalPresenter::TerminalPresenter(std::ostream& out) : out_(out) {
  previous_ = std::exchange(currentPresenter, this);
  timer_ = SetTimer(nullptr, 0, kTickMilliseconds, &TerminalPresenter::Tick);
}

TerminalPresenter::TerminalPresenter(std::ostream& out, std::istream& in) : TerminalPresenter(out) { in_ = &in; }

TerminalPresenter::~TerminalPresenter() {
  if (timer_ != 0) KillTimer(nullptr, timer_);
  if (currentPresenter == this) currentPresenter = previous_;
}

void TerminalPresenter::ScriptInput(Action action) { script_->Add(std::move(action)); }

void CALLBACK TerminalPresenter::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  TerminalPresenter* presenter = currentPresenter;
  // An older presenter's timer stays quiet while a newer one is current.
  if (presenter == nullptr || presenter->timer_ != timer) return;
  ThreadWindows windows = WaitingWindows();
  if (windows.menu != nullptr) {
    // A person works the menus handed over.
    if (!presenter->person_) presenter->WorkMenu(windows.menu);
    return;
  }
  if (windows.dialog != nullptr) presenter->Serve(windows.dialog);
}

// Nothing here dispatches messages (the clicks are posted), so no tick comes back into it.
void TerminalPresenter::WorkMenu(HWND menuWindow) {
  UINT command = 0;
  if (!menuChoices_.empty()) {
    command = menuChoices_.front();
    menuChoices_.pop_front();
  }
  auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
  std::optional<POINT> item = command != 0 ? ItemCentre(menu, command) : std::nullopt;
  if (!item) {
    if (command != 0) {
      out_ << "sendrel: the menu has no command " << command << "; dismissed\n";
      out_.flush();
    } else {
      TerminalDismissals::DismissMenu(out_);
    }
    menusChosen_.push_back(0);
    EndMenu();
    return;
  }
  menusChosen_.push_back(command);
  // Posted for the menu's own loop to take, as a person's click reaches it (dispatched here, it
  // would go past that loop); a menu's mouse input carries screen coordinates.
  LPARAM at = MAKELPARAM(item->x, item->y);
  PostMessageW(menuWindow, WM_MOUSEMOVE, 0, at);
  PostMessageW(menuWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(menuWindow, WM_LBUTTONUP, 0, at);
}

void TerminalPresenter::Serve(HWND waiting) {
  if (std::find(busy_.begin(), busy_.end(), waiting) != busy_.end()) return;
  // Handed over, the person answers the boxes; only what is still scripted plays.
  if (person_ && PendingActions() == 0) return;
  std::optional<TerminalBox> box = ReadMessageBox(waiting);
  if (person_ && box) return;
  BusyGuard guard(busy_, waiting);
  // Actions are the console's code, run from inside a loop of the window manager: what they
  // throw ends the dialog here, said in a line, instead of unwinding through that loop.
  try {
    if (box) {
      AnswerBox(waiting, *box);
    } else {
      ActOn(waiting);
    }
  } catch (const std::exception& error) {
    GiveUp(waiting, error.what());
  }
}

void TerminalPresenter::AnswerBox(HWND box, const TerminalBox& shown) {
  boxTexts_.push_back(shown.text);
  int answer = WriteTerminalBox(shown, out_, in_);
  if (!HeadlessDriver::PressButton(box, answer)) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
  }
}

void TerminalPresenter::ActOn(HWND dialog) {
  if (script_->PlayNext(dialog)) return;
  if (!dismissals_.CancelDialog(dialog, out_)) GiveUp(dialog, "it stayed open when cancelled");
}

void TerminalPresenter::GiveUp(HWND dialog, const char* why) {
  if (!IsWindow(dialog)) return;
  out_ << "sendrel: the dialog \"" << TerminalText(ReadWindowText(dialog)) << "\" was closed: " << TerminalText(why) << '\n';
  out_.flush();
  // A sheet's loop ends when its window goes; a dialog's when it is ended.
  if (IsPropertySheet(dialog)) {
    DestroyWindow(dialog);
  } else {
    EndDialog(dialog, IDCANCEL);
  }
}

}  // namespace win32
