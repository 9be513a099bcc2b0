// The presenter for people at a terminal, over the real window manager: what
// TerminalPresenter.h is over our own window system, with the same public face, so the
// console scripts a person the same way on both platforms. The real modal loops run; while
// this presenter lives, a thread timer (which every modal loop of the thread dispatches, and
// only when its queue is empty) looks for the modal window that waits: the enabled, visible
// dialog (class #32770: a property sheet, a dialog, a message box) on top of this thread.
// - A message box is read as a person reads it (caption, text, warning icon, buttons), written
//   to `out` exactly as the Linux presenter writes a box (TerminalBoxText.h), counted, and
//   answered by clicking its default button, or the one read from `in`.
// - Any other dialog gets the next scripted action (ScriptInput). One that waits with no action
//   left is cancelled with Escape; if it stays open it is closed and said so, rather than left
//   waiting.
// - A tracked pop-up menu gets the next scripted menu choice (ScriptMenuChoice): its item with
//   that command is clicked. With no choice scripted it is dismissed, and said so.
// An action runs inside the loop of the dialog it acts on; a dialog it opens gets the next one.
// Handed over to a person, it plays what is scripted and leaves everything else alone.
// The presenter belongs to the thread that made it; a newer one takes over until it is gone.
#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/extras/ScriptedActions.h"
#include "platform/extras/TerminalBoxText.h"
#include "platform/extras/TerminalDismissals.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

class TerminalPresenter {
 public:
  using Action = ScriptedActions::Action;

  // Writes boxes to `out` and answers each with its default button.
  explicit TerminalPresenter(std::ostream& out);
  // Writes boxes to `out` and reads the answers from `in`.
  TerminalPresenter(std::ostream& out, std::istream& in);
  ~TerminalPresenter();
  TerminalPresenter(const TerminalPresenter&) = delete;
  TerminalPresenter& operator=(const TerminalPresenter&) = delete;

  // Queues an action for the next dialog that waits for input (the window it gets).
  void ScriptInput(Action action);
  // Drops the actions not taken yet.
  void ClearScript() { script_->Clear(); }
  std::size_t PendingActions() const { return script_->Pending(); }
  // The queue itself, shared with whatever else plays the script.
  const std::shared_ptr<ScriptedActions>& script() const { return script_; }

  // Queues the command a person chooses in the next pop-up menu tracked; what the console's
  // scripted dialogs do with HeadlessPresenter::ScriptMenuChoice on our window system.
  void ScriptMenuChoice(UINT command) { menuChoices_.push_back(command); }
  // What was chosen in each menu tracked so far, oldest first (0: dismissed).
  const std::vector<UINT>& MenuChoices() const { return menusChosen_; }

  // How many boxes this presenter has shown, so a caller can tell whether anybody has told
  // the user about a failure yet.
  int boxesShown() const { return static_cast<int>(boxTexts_.size()); }
  // The texts of those boxes, oldest first.
  const std::vector<WideString>& boxTexts() const { return boxTexts_; }

  // Hands the real windows to the person at the screen (`--interactive`): the scripted actions
  // still play on the dialogs that wait, so the options are typed in first, but boxes, menus and
  // dialogs with no action left are the person's to answer. TakeBack ends it.
  void HandOverToPerson() { person_ = true; }
  void TakeBack() { person_ = false; }
  bool handedOver() const { return person_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void Serve(HWND waiting);
  void AnswerBox(HWND box, const TerminalBox& shown);
  void ActOn(HWND dialog);
  void GiveUp(HWND dialog, const char* why);
  void WorkMenu(HWND menu);

  std::ostream& out_;
  std::istream* in_ = nullptr;
  std::vector<WideString> boxTexts_;
  bool person_ = false;
  UINT_PTR timer_ = 0;
  TerminalPresenter* previous_ = nullptr;  // the presenter this one took over from
  TerminalDismissals dismissals_;
  std::vector<HWND> busy_;                 // the windows an action or an answer is working on
  std::deque<UINT> menuChoices_;           // scripted, not taken yet
  std::vector<UINT> menusChosen_;
  std::shared_ptr<ScriptedActions> script_ = std::make_shared<ScriptedActions>();
};

}  // namespace win32
