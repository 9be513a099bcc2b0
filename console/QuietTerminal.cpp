/*
 * Reads a line from a terminal with its echo off by clearing one termios flag, and puts the saved
 * settings back on destruction only if that change took effect.
 */
#include "console/QuietTerminal.h"

#include <termios.h>
#include <unistd.h>

struct QuietTerminal::Saved {
  termios settings{};
};

bool QuietTerminal::Present() { return isatty(STDIN_FILENO) == 1; }

QuietTerminal::QuietTerminal() : saved_(std::make_unique<Saved>()) {
  if (tcgetattr(STDIN_FILENO, &saved_->settings) != 0) return;
  termios quiet = saved_->settings;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
}

QuietTerminal::~QuietTerminal() {
  if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_->settings);
}

std::optional<std::string> QuietTerminal::ReadLine() {
  std::string line;
  char c = 0;
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, &c, 1);
    // End of input or a read error drops whatever was typed so far.
    if (got <= 0) return std::nullopt;
    if (c == '\n' || c == '\r') return line;
    line += c;
  }
}
