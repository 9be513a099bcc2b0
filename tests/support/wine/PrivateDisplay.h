// An X display of a test's own: an Xvfb on a display number the server picks itself, made
// current (DISPLAY) for the object's lifetime and stopped when it goes. Tests that run at the
// same time never see each other's windows, so a test that looks for a window by its title
// finds its own.
#pragma once

#include <memory>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedEnvironment.h"

namespace testsupport {

class PrivateDisplay {
 public:
  // Starts the server; throws std::runtime_error when it does not come up.
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

 private:
  std::unique_ptr<ChildProcess> server_;  // Xvfb
  std::unique_ptr<ScopedEnvironment> display_;
};

}  // namespace testsupport
