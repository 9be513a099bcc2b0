#include "console/TerminalPassword.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>

namespace {

constexpr const char* kPasswordVariable = "SENDREL_PASSWORD";

// Echo off on the terminal for as long as the guard lives; restored on every exit.
class EchoOff {
 public:
  explicit EchoOff(int fd) : fd_(fd) {
    if (tcgetattr(fd_, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (active_) tcsetattr(fd_, TCSAFLUSH, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

  bool active() const { return active_; }

 private:
  int fd_;
  termios saved_{};
  bool active_ = false;
};

// One line from the descriptor, without its end; nothing when input ends before a line does.
std::optional<std::string> ReadLine(int fd) {
  std::string line;
  char c = 0;
  for (;;) {
    const ssize_t got = read(fd, &c, 1);
    if (got <= 0) return std::nullopt;
    if (c == '\n' || c == '\r') return line;
    line += c;
  }
}

}  // namespace

std::optional<std::string> TerminalPassword::Password(const std::string& system,
                                                      const std::string& user,
                                                      std::string* problem) {
  if (const char* given = std::getenv(kPasswordVariable)) return std::string(given);
  if (isatty(STDIN_FILENO) != 1) {
    *problem = "set SENDREL_PASSWORD, or run on a terminal to be asked for it";
    return std::nullopt;
  }
  std::optional<std::string> password;
  {
    // Echo goes off before the prompt shows, so nothing typed after it is echoed.
    EchoOff echoOff(STDIN_FILENO);
    if (!echoOff.active()) {
      *problem = "the terminal cannot stop echoing, so no password was asked";
      return std::nullopt;
    }
    err_ << "Password for " << user << " on " << system << ": " << std::flush;
    password = ReadLine(STDIN_FILENO);
  }
  err_ << '\n';
  if (!password) *problem = "the input ended before a password was given";
  return password;
}
