/*
 * Runs the server as a child process and learns what it does only from its exit code and its
 * standard error, which goes to a log file in a scratch folder. The constructor spawns it;
 * WaitForLog and Port poll the log, while Wait polls for the end. They all go through Ended, which
 * reaps the child and keeps the exit code. The destructor kills a server still running before it
 * removes the folder.
 */
#include "tests/hostd/HostdProcess.h"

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

namespace hostdtest {
namespace {

// Not a bound on speed: only what turns a broken server into a failed test instead of a hang.
constexpr std::chrono::seconds kGiveUpAfter{60};
constexpr std::chrono::milliseconds kPollInterval{10};

// Counts lines, not occurrences: a line that holds the text twice adds one.
int CountLines(const std::string& log, const std::string& text) {
  std::istringstream lines(log);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace

std::string HostdBinary() { return SENDREL_HOSTD; }

HostdProcess::HostdProcess(std::vector<std::string> arguments, bool listen)
    : scratch_(testsupport::MakeScratchFolder("hostd")), logFile_(scratch_ / "stderr") {
  std::vector<std::string> words{HostdBinary()};
  // Port 0 lets the system choose a free port, so servers can run side by side; Port() reads the
  // choice from the log.
  if (listen) words.insert(words.end(), {"--listen", "127.0.0.1:0"});
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change between here and the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + words[0]);
}

HostdProcess::~HostdProcess() {
  if (!Ended()) {
    ::kill(pid_, SIGKILL);
    Wait();
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

std::string HostdProcess::Log() const {
  std::ifstream in(logFile_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int HostdProcess::CountLog(const std::string& text) const { return CountLines(Log(), text); }

// waitpid gives a child's status only once, so the first success is stored and later calls answer
// from exitCode_. Death by a signal is stored as -1.
bool HostdProcess::Ended() {
  if (exitCode_) return true;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

bool HostdProcess::WaitForLog(const std::string& text, int count) {
  auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
  while (std::chrono::steady_clock::now() < giveUp) {
    // Ended is asked before the log is read: a server that writes the line and exits between the
    // two steps is still found.
    bool ended = Ended();
    if (CountLog(text) >= count) return true;
    if (ended) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return false;
}

int HostdProcess::Port() {
  if (port_) return *port_;
  const std::string marker = "listening on 127.0.0.1:";
  if (!WaitForLog(marker)) throw std::runtime_error("sendrel-hostd did not start listening:\n" + Log());
  std::string log = Log();
  // stoi stops at the first character that is no digit, so "43125" followed by the rest of the log
  // gives 43125.
  port_ = std::stoi(log.substr(log.find(marker) + marker.size()));
  return *port_;
}

void HostdProcess::Signal(int signal) { ::kill(pid_, signal); }

int HostdProcess::Wait() {
  auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
  while (!Ended() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(kPollInterval);
  if (!Ended()) {
    // A server that does not end is a failure of the test, reported as "killed".
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    exitCode_ = -1;
  }
  return *exitCode_;
}

}  // namespace hostdtest
