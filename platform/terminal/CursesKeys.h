// What ncurses reports, read as the window system's keys. Function and cursor keys come as
// ncurses key codes; Alt with a key as an escape followed by the key; Ctrl-PgUp, Ctrl-PgDn and
// Shift-F10 as the codes the terminal description gives them, or (when it gives none) as
// codes CursesTerminal defines for the xterm sequences most terminals and tmux send.
#pragma once

#include <map>

#include "platform/terminal/TerminalKey.h"

namespace win32 {

class CursesKeys {
 public:
  // The keys every terminal description names (KEY_UP, KEY_F(1), KEY_BTAB, ...).
  CursesKeys();

  // Reads the code `code` (a key code when `keyCode`, else a character) as `key`.
  void Add(int code, TerminalKey key) { extra_[code] = key; }

  // The key for what wget_wch gave; `alt` when an escape came just before it. kNone for what
  // is no key (a code nobody named).
  TerminalKey Decode(int value, bool keyCode, bool alt) const;

 private:
  std::map<int, TerminalKey> keyCodes_;
  std::map<int, TerminalKey> extra_;
};

}  // namespace win32
