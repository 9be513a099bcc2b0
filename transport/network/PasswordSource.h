// Where the network transport gets the password to sign on with, when it first needs one. The
// transport holds it in memory for the run (a connection made again signs on again) and wipes
// it when it goes; nothing keeps it beyond that.
#pragma once

#include <optional>
#include <string>

namespace transport::network {

class PasswordSource {
 public:
  virtual ~PasswordSource() = default;

  // The password for the user on the system; nothing, with the reason in *problem, when there
  // is none to be had.
  virtual std::optional<std::string> Password(const std::string& system, const std::string& user,
                                              std::string* problem) = 0;
};

}  // namespace transport::network
