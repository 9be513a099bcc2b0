// The terminal a person sits at, through ncurses: the screen a composed grid is shown on, and
// what the person does there (a key, a mouse click where the terminal reports one, a resize).
// Only one can be open in a process, as ncurses keeps one screen; the terminal is given back
// (endwin) when it goes, on every way out. Not thread-safe.
#pragma once

#include <memory>
#include <string>

#include "platform/terminal/CellGrid.h"
#include "platform/terminal/CursesKeys.h"

namespace win32 {

struct TerminalEvent {
  enum class Kind { kKey, kClick, kRightClick, kResize };
  Kind kind = Kind::kKey;
  TerminalKey key;
  int column = 0;
  int row = 0;

  static TerminalEvent Key(TerminalKey key) { return TerminalEvent{Kind::kKey, key, 0, 0}; }
  static TerminalEvent Resize() { return TerminalEvent{Kind::kResize, TerminalKey{}, 0, 0}; }
  static TerminalEvent Click(bool right, int column, int row) {
    return TerminalEvent{right ? Kind::kRightClick : Kind::kClick, TerminalKey{}, column, row};
  }
};

class CursesTerminal {
 public:
  // Whether standard input and output are a terminal.
  static bool Available();

  // Takes over the terminal; null with `error` set when there is none, or one is open already.
  static std::unique_ptr<CursesTerminal> Open(std::string& error);
  ~CursesTerminal();
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  int columns() const;
  int rows() const;

  // Shows the grid, with the cursor where it says (hidden when it has none).
  void Show(const CellGrid& grid);

  // Waits for the next thing the person does.
  TerminalEvent Read();

 private:
  CursesTerminal();
  void DefineMissingKeys();

  CursesKeys keys_;
  bool escapeAlone_ = false;  // the escape read next is one of two pressed, not an Alt prefix
};

}  // namespace win32
