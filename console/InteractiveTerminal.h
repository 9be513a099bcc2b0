// The terminal handed to a person for a while (`--interactive`, `ui`): while one is open the
// curses presenter draws the console's sheets and dialogs and takes the person's keys. It plays
// the actions the console scripted on its own presenter first (the queue is shared), so the
// options a command was given are typed in before the person takes over. What the console
// writes on its error stream meanwhile is held back, as it would tear the screen, and written
// once the terminal is given back. The console's own presenter comes back when this goes, on
// every way out.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/extras/Presenter.h"

class ConsoleSession;

namespace win32 {
class CursesPresenter;
}

class InteractiveTerminal {
 public:
  // Why a person cannot be handed a terminal here; nothing when standard input and output are one.
  static std::optional<std::string> Unavailable();

  // Whether one is open now: work started from the console's screen finds the terminal taken.
  static bool InUse();

  // Takes over the terminal, holding back what goes to `err` until it is given back; null with
  // `error` set when there is none. REQUIRES: err outlives the terminal.
  static std::unique_ptr<InteractiveTerminal> Open(ConsoleSession& session, std::ostream& err,
                                                   std::string& error);

  ~InteractiveTerminal();
  InteractiveTerminal(const InteractiveTerminal&) = delete;
  InteractiveTerminal& operator=(const InteractiveTerminal&) = delete;

  win32::CursesPresenter& presenter() const { return *presenter_; }

 private:
  InteractiveTerminal() = default;

  win32::CursesPresenter* presenter_ = nullptr;  // owned by the platform's presenter slot
  std::unique_ptr<win32::Presenter> previous_;
  std::ostream* err_ = nullptr;
  std::streambuf* errBuffer_ = nullptr;  // err's own, while it writes to heldBack_
  std::ostringstream heldBack_;
};
