// The console's passwords for signing on: the environment variable SENDREL_PASSWORD for
// scripts, else a prompt on the terminal that does not echo what is typed. A password is asked
// at most once per system and user in a run and is never written anywhere.
#pragma once

#include <iosfwd>

#include "transport/network/PasswordSource.h"

class TerminalPassword : public transport::network::PasswordSource {
 public:
  // REQUIRES: err outlives the source; the prompt goes there.
  explicit TerminalPassword(std::ostream& err) : err_(err) {}

  // SENDREL_PASSWORD when set (even empty), else what the user types on the terminal at
  // standard input; nothing when standard input is no terminal.
  std::optional<std::string> Password(const std::string& system, const std::string& user,
                                      std::string* problem) override;

 private:
  std::ostream& err_;
};
