// An X display for Wine's windows: the one DISPLAY names when the run has one (./test starts a
// private Xvfb), else a private Xvfb started here on a display number it picks itself, ended
// with SIGTERM when the object goes.
#pragma once

#include <sys/types.h>

#include <string>

namespace windowse2e {

class PrivateDisplay {
 public:
  // Throws std::runtime_error when there is no display and Xvfb cannot be started.
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // The value for DISPLAY, such as ":57".
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  pid_t server_ = -1;
};

}  // namespace windowse2e
