/*
 * Starts Xvfb with descriptor 3 going to a scratch file, polls that file for the display number
 * the server picks, and sets DISPLAY from it. The destructor undoes this in reverse: DISPLAY
 * first, then the server.
 */
#include "tests/support/wine/PrivateDisplay.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempHome.h"

namespace testsupport {
namespace {

// What Xvfb wrote to its display file: the display's number, once it is ready.
std::string DisplayNumber(const std::filesystem::path& file) {
  // A file that is not there yet or still empty leaves the number empty, which the caller takes as
  // not ready.
  std::ifstream in(file);
  std::string number;
  in >> number;
  return number;
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
  const ScratchFolder scratch("display");
  const std::filesystem::path numberFile = scratch.path() / "display";
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"},
      std::vector<ChildStream>{ChildStream::Writing(1, "/dev/null"), ChildStream::Writing(2, "/dev/null"),
                               ChildStream::Writing(3, numberFile)});
  std::string number;
  // At most 200 waits of 50 ms, about 10 seconds, cut short when the server exits.
  for (int tries = 0; tries < 200 && number.empty() && !server_->Ended(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    number = DisplayNumber(numberFile);
  }
  if (number.empty()) {
    server_.reset();
    throw std::runtime_error("cannot start Xvfb for the test's windows");
  }
  display_ = std::make_unique<ScopedEnvironment>("DISPLAY", (":" + number).c_str());
}

PrivateDisplay::~PrivateDisplay() {
  display_.reset();
  server_->Signal(SIGTERM);
  server_->Wait();
}

}  // namespace testsupport
