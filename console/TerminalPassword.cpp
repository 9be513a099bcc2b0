/*
 * Finds a password in the environment or prompts for it, giving a reason in *problem whenever it
 * returns nothing. The environment is tried first, so a script that sets the variable never
 * reaches the terminal checks.
 */
#include "console/TerminalPassword.h"

#include <ostream>

#include "console/ProgramEdges.h"
#include "console/QuietTerminal.h"

namespace {

constexpr const char* kPasswordVariable = "SENDREL_PASSWORD";

}  // namespace

std::optional<std::string> TerminalPassword::Password(const std::string& system,
                                                      const std::string& user,
                                                      std::string* problem) {
  if (std::optional<std::string> given = EnvironmentText(kPasswordVariable)) return given;
  if (!QuietTerminal::Present()) {
    *problem = "set SENDREL_PASSWORD, or run on a terminal to be asked for it";
    return std::nullopt;
  }
  std::optional<std::string> password;
  {
    // Echo goes off before the prompt shows, so nothing typed after it is echoed.
    QuietTerminal terminal;
    if (!terminal.active()) {
      *problem = "the terminal cannot stop echoing, so no password was asked";
      return std::nullopt;
    }
    // Flushed because the prompt ends without a line feed and must be visible before ReadLine
    // waits.
    err_ << "Password for " << user << " on " << system << ": " << std::flush;
    password = terminal.ReadLine();
  }
  // The user's Enter was not echoed, so the line is ended here.
  err_ << '\n';
  if (!password) *problem = "the input ended before a password was given";
  return password;
}
