// Standard input as a terminal that takes one line without showing it: while the guard lives
// the terminal does not echo what is typed, and its echo comes back on every exit. Each
// platform has its own (QuietTerminal.cpp over termios, QuietTerminalWindows.cpp over the
// console's input mode).
#pragma once

#include <memory>
#include <optional>
#include <string>

class QuietTerminal {
 public:
  // Whether standard input is a terminal at all.
  static bool Present();

  // Switches the echo off; active() says whether that worked.
  QuietTerminal();
  ~QuietTerminal();
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

  bool active() const { return active_; }

  // One line as UTF-8, without its end; nothing when the input ends before a line does.
  std::optional<std::string> ReadLine();

 private:
  struct Saved;  // the terminal's settings before the echo went off
  std::unique_ptr<Saved> saved_;
  bool active_ = false;
};
