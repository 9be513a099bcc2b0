#include "tests/e2e/windows/PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace windowse2e {
namespace {

constexpr int kStartMilliseconds = 30000;
// The descriptor Xvfb gets the pipe's write end under: one no test program has open.
constexpr int kDisplayFdInChild = 20;

// What Xvfb writes on the descriptor -displayfd names: its display number and a line end.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, kStartMilliseconds) != 1) return {};
    char c = 0;
    if (read(fd, &c, 1) != 1 || c == '\n') return number;
    number += c;
  }
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
  if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
    name_ = display;
    return;
  }
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
  const std::string fd = std::to_string(kDisplayFdInChild);
  std::vector<std::string> words{"/usr/bin/Xvfb", "-displayfd", fd, "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The write end goes to the child under the number it is told, without close-on-exec.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kDisplayFdInChild);
  const int spawned = posix_spawn(&server_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    server_ = -1;
    throw std::runtime_error("cannot start Xvfb for Wine's windows");
  }
  const std::string number = ReadDisplayNumber(pipeEnds[0]);
  close(pipeEnds[0]);
  if (number.empty()) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = -1;
    throw std::runtime_error("Xvfb did not say which display it serves");
  }
  name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
  if (server_ < 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

}  // namespace windowse2e
