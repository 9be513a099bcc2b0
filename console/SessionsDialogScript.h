// What a console command plays on the module's sessions dialog while it is open: the steps it
// takes each time the dialog waits for input, the command it chooses in a pop-up menu the
// dialog opens, and the texts of the message boxes the dialog shows meanwhile (each box goes
// on to the console's presenter as well, which prints it as a warning). On Linux a
// ScriptedDialogPresenter is the current presenter for the script's lifetime
// (SessionsDialogScript.cpp); on Windows the console's presenter plays the steps, chooses in
// the menu and keeps the texts of the boxes it answers (SessionsDialogScriptWindows.cpp).
// Used from the user-interface thread, one script at a time.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WindowTypes.h"

class ConsoleSession;

class SessionsDialogScript {
 public:
  using Step = std::function<void(HWND dialog)>;

  // REQUIRES: session outlives the script.
  explicit SessionsDialogScript(ConsoleSession& session);
  ~SessionsDialogScript();
  SessionsDialogScript(const SessionsDialogScript&) = delete;
  SessionsDialogScript& operator=(const SessionsDialogScript&) = delete;

  // Queues the step for the next time a dialog waits for input.
  void ScriptInput(Step step);

  // Runs `open` (a click that opens a pop-up menu) and chooses `command` in the menu it opens;
  // false when `open` failed, no menu opened or the menu would not take the command.
  bool ChooseFromMenu(UINT command, const std::function<bool()>& open);

  // The texts of every box shown since the script began, oldest first.
  std::span<const win32::WideString> boxTexts() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
