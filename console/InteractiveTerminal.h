// The terminal handed to a person for a while (`--interactive`, `ui`). On Linux, while one is open the
// curses presenter draws the console's sheets and dialogs and takes the person's keys. It plays
// the actions the console scripted on its own presenter first (the queue is shared), so the
// options a command was given are typed in before the person takes over. What the console
// writes on its error stream meanwhile is held back, as it would tear the screen, and written
// once the terminal is given back. The console's own presenter comes back when this goes, on
// every way out. On Windows the real windows are on the person's screen already
// (InteractiveTerminalWindows.cpp): the console's presenter plays what is scripted and leaves the
// rest to the person until this goes.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

class ConsoleSession;

class InteractiveTerminal {
 public:
  // Why a person cannot be handed a terminal here; nothing when there is one to hand over.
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

 private:
  // What the platform holds while the person works: each twin defines its own.
  struct Held;

  explicit InteractiveTerminal(std::unique_ptr<Held> held);

  std::unique_ptr<Held> held_;
};
