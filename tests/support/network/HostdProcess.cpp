#include "tests/support/network/HostdProcess.h"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace testsupport {
namespace {

// Not a bound on speed: only what turns a broken server into a failed test instead of a hang.
// Starting makes a key on first use, which a sanitized build is slow at.
constexpr std::chrono::seconds kGiveUpAfter{60};
constexpr std::chrono::milliseconds kPollInterval{10};

int CountLines(const std::string& log, const std::string& text) {
  std::istringstream lines(log);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace

HostdProcess::HostdProcess(const std::string& program, std::vector<std::string> arguments, bool listen)
    : scratch_("hostd"), logFile_(scratch_.path() / "stderr") {
  std::vector<std::string> words{program};
  if (listen) words.insert(words.end(), {"--listen", "127.0.0.1:0"});
  words.insert(words.end(), arguments.begin(), arguments.end());
  server_ = std::make_unique<ChildProcess>(
      std::move(words),
      std::vector<ChildStream>{ChildStream::Reading(0, "/dev/null"), ChildStream::Writing(2, logFile_)});
  if (!server_->Started()) throw std::runtime_error("cannot start " + program);
}

HostdProcess::~HostdProcess() = default;

std::string HostdProcess::Log() const {
  std::ifstream in(logFile_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int HostdProcess::CountLog(const std::string& text) const { return CountLines(Log(), text); }

bool HostdProcess::WaitForLog(const std::string& text, int count) {
  const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
  while (std::chrono::steady_clock::now() < giveUp) {
    const bool ended = server_->Ended();
    if (CountLog(text) >= count) return true;
    if (ended) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return false;
}

std::uint16_t HostdProcess::Port() {
  if (port_) return *port_;
  const std::string marker = "listening on 127.0.0.1:";
  if (!WaitForLog(marker)) throw std::runtime_error("sendrel-hostd did not start listening:\n" + Log());
  const std::string log = Log();
  port_ = static_cast<std::uint16_t>(std::stoul(log.substr(log.find(marker) + marker.size())));
  return *port_;
}

int HostdProcess::Wait() {
  const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
  while (!server_->Ended() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(kPollInterval);
  // A server that does not end is a failure of the test, reported as "killed".
  server_->Signal(SIGKILL);
  return server_->Wait();
}

int HostdProcess::Stop() {
  Signal(SIGTERM);
  return Wait();
}

}  // namespace testsupport
