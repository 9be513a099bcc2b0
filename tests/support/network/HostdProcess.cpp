#include "tests/support/network/HostdProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/TempHome.h"

extern char** environ;

namespace testsupport {

HostdProcess::HostdProcess(const std::string& program, std::vector<std::string> options)
    : scratch_(MakeScratchFolder("hostd")) {
  // The server binds port 0 and says which port it got: a port picked here and bound there
  // could be taken by another test in between.
  std::vector<std::string> words{program, "--listen", "127.0.0.1:0"};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::filesystem::path logFile = scratch_ / "log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int spawned = posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    child_ = -1;
    throw std::runtime_error("cannot start " + program);
  }
  // Starting makes a key on first use; a sanitized build is slow at that.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const std::string marker = "listening on 127.0.0.1:";
  std::string log;
  while ((log = Log()).find(marker) == std::string::npos) {
    int status = 0;
    const bool ended = waitpid(child_, &status, WNOHANG) == child_;
    if (ended || std::chrono::steady_clock::now() > end) {
      if (ended) child_ = -1;  // already reaped: Stop must not signal a pid that may be reused
      Stop();
      throw std::runtime_error("sendrel-hostd did not start listening: " + Log());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  port_ = static_cast<std::uint16_t>(std::stoul(log.substr(log.find(marker) + marker.size())));
}

HostdProcess::~HostdProcess() {
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

int HostdProcess::Stop() {
  if (child_ < 0) return -1;
  kill(child_, SIGTERM);
  int status = 0;
  waitpid(child_, &status, 0);
  child_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string HostdProcess::Log() const {
  std::ifstream in(scratch_ / "log", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testsupport
