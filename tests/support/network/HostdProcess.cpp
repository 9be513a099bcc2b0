#include "tests/support/network/HostdProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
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

std::uint16_t FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                     getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  if (fd >= 0) close(fd);
  if (!bound) throw std::runtime_error("no free loopback port");
  return ntohs(address.sin_port);
}

HostdProcess::HostdProcess(const std::string& program, std::vector<std::string> options)
    : scratch_(MakeScratchFolder("hostd")), port_(FreeLoopbackPort()) {
  std::vector<std::string> words{program, "--listen", address()};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::filesystem::path log = scratch_ / "log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int spawned = posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    child_ = -1;
    throw std::runtime_error("cannot start " + program);
  }
  // Starting makes a key on first use; a sanitized build is slow at that.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (Log().find("listening on") == std::string::npos) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_ || std::chrono::steady_clock::now() > end) {
      const std::string text = Log();
      Stop();
      throw std::runtime_error("sendrel-hostd did not start listening: " + text);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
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
