// The terminal presenter has one face on both platforms: on Windows it works the real window
// manager's dialogs, elsewhere it is a presenter of our own window system.
#if defined(_WIN32)
#include "platform/extras/TerminalPresenterWindows.h"
#else
// The presenter for people at a terminal. A message box is written to a stream (the console's
// standard error) as one readable block: a box with the warning icon as "warning: <text>",
// any other as "<caption>: <text>", the lines after the first indented by two blanks. A box with
// more than one button also names its buttons. Unless the presenter was made interactive it
// never waits for input: it answers the default button and says so; an interactive one reads the
// answer from its input stream (the default on an empty line or at the end of the input).
// Texts and captions are written as terminal text (TerminalText.h): a box's tabs and line
// breaks keep their meaning, every other control character shows as '?'.
// It draws no windows: that is the curses presenter's (platform/terminal/CursesPresenter.h), for
// a person working the dialogs. A console command that fills in a dialog or a property sheet
// for the user scripts what a person would do (ScriptInput): each time a dialog waits for input,
// the next scripted action acts on it. A dialog that waits with no action left is cancelled with
// Escape (and fails with PresenterError if it stays open); a tracked menu is dismissed, and a
// help request is named in one line.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/extras/Presenter.h"
#include "platform/extras/ScriptedActions.h"
#include "platform/extras/TerminalDismissals.h"

namespace win32 {

class TerminalPresenter : public Presenter {
 public:
  using Action = ScriptedActions::Action;

  // Writes boxes to `out` and answers each with its default button.
  explicit TerminalPresenter(std::ostream& out);
  // Writes boxes to `out` and reads the answers from `in`.
  TerminalPresenter(std::ostream& out, std::istream& in);

  int ShowMessageBox(const MessageBoxRequest& box) override;
  void SupplyWindowInput(HWND window) override;
  UINT ChooseMenuItem(const TrackedMenuRequest& request) override;
  void ShowHelp(const HelpRequest& request) override;

  // Queues an action for the next dialog that waits for input (the window it gets).
  void ScriptInput(Action action);
  // Drops the actions not taken yet.
  void ClearScript() { script_->Clear(); }
  std::size_t PendingActions() const { return script_->Pending(); }
  // The queue itself, for a presenter that takes over the terminal for a while (the curses
  // presenter) and plays what has been scripted here before the person's keys.
  const std::shared_ptr<ScriptedActions>& script() const { return script_; }

  // How many boxes this presenter has shown, so a caller can tell whether anybody has told
  // the user about a failure yet.
  int boxesShown() const { return boxesShown_; }

 private:
  std::ostream& out_;
  std::istream* in_ = nullptr;
  int boxesShown_ = 0;
  TerminalDismissals dismissals_;
  std::shared_ptr<ScriptedActions> script_ = std::make_shared<ScriptedActions>();
};

}  // namespace win32
#endif
