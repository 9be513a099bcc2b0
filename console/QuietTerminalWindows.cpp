#include "console/QuietTerminal.h"

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace {

HANDLE ConsoleInput() { return GetStdHandle(STD_INPUT_HANDLE); }

}  // namespace

struct QuietTerminal::Saved {
  DWORD mode = 0;
};

bool QuietTerminal::Present() {
  DWORD mode = 0;
  return GetConsoleMode(ConsoleInput(), &mode) != 0;
}

QuietTerminal::QuietTerminal() : saved_(std::make_unique<Saved>()) {
  if (GetConsoleMode(ConsoleInput(), &saved_->mode) == 0) return;
  // Line input stays on, so the person can still correct what they type before Enter.
  const DWORD quiet = (saved_->mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT;
  active_ = SetConsoleMode(ConsoleInput(), quiet) != 0;
}

QuietTerminal::~QuietTerminal() {
  if (active_) SetConsoleMode(ConsoleInput(), saved_->mode);
}

std::optional<std::string> QuietTerminal::ReadLine() {
  // The console hands out UTF-16; one unit at a time keeps what follows the line unread.
  win32::WideString line;
  for (;;) {
    WCHAR unit = 0;
    DWORD got = 0;
    if (ReadConsoleW(ConsoleInput(), &unit, 1, &got, nullptr) == 0 || got == 0) return std::nullopt;
    if (unit == L'\r') continue;
    if (unit == L'\n') return win32::Utf16ToUtf8(line);
    line += unit;
  }
}
