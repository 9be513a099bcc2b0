#include "tests/support/wine/PrivateDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempHome.h"

extern char** environ;

namespace testsupport {
namespace {

// What Xvfb wrote to its display file: the display's number, once it is ready.
std::string DisplayNumber(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string number;
  in >> number;
  return number;
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
  const std::filesystem::path scratch = MakeScratchFolder("display");
  const std::filesystem::path numberFile = scratch / "display";
  std::vector<std::string> words{"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 3, numberFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (spawned) server_ = child;

  std::string number;
  for (int tries = 0; spawned && tries < 200 && number.empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(server_, nullptr, WNOHANG) == server_) {
      server_ = -1;
      break;
    }
    number = DisplayNumber(numberFile);
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  if (number.empty()) {
    if (server_ > 0) kill(server_, SIGTERM);
    if (server_ > 0) waitpid(server_, nullptr, 0);
    throw std::runtime_error("cannot start Xvfb for the test's windows");
  }
  display_ = std::make_unique<ScopedEnvironment>("DISPLAY", (":" + number).c_str());
}

PrivateDisplay::~PrivateDisplay() {
  display_.reset();
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

}  // namespace testsupport
