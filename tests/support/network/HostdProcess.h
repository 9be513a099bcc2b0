// The real sendrel-hostd started by a test, in the test's SENDREL_HOME, on a loopback port the
// server picks itself (port 0): the test learns it from the log, so no other test can take the
// port in between. Standard error goes to a file the test reads while the server runs. A server
// still running when the object goes is killed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempHome.h"

namespace testsupport {

class HostdProcess {
 public:
  // Starts `program` with the arguments; with `listen` set, "--listen 127.0.0.1:0" goes first.
  // Throws std::runtime_error when it cannot be started.
  explicit HostdProcess(const std::string& program, std::vector<std::string> arguments = {},
                        bool listen = true);
  ~HostdProcess();
  HostdProcess(const HostdProcess&) = delete;
  HostdProcess& operator=(const HostdProcess&) = delete;

  // Waits until the server listens and answers its port; throws std::runtime_error with the
  // log when it ends first or never gets there.
  std::uint16_t Port();
  std::string Address() { return "127.0.0.1:" + std::to_string(Port()); }

  // Waits until the log holds `count` lines containing `text`; false when the server ended
  // without writing them (or after a minute, so a broken server fails a test, never hangs it).
  bool WaitForLog(const std::string& text, int count = 1);
  // Lines of the log containing `text` so far.
  int CountLog(const std::string& text) const;
  std::string Log() const;

  void Signal(int signal) { server_->Signal(signal); }
  // Waits for the server to end; its exit code, or -1 when a signal ended it or it had to be
  // killed after a minute.
  int Wait();
  // SIGTERM, then Wait.
  int Stop();

 private:
  ScratchFolder scratch_;  // the log outlives the server writing it
  std::filesystem::path logFile_;
  std::unique_ptr<ChildProcess> server_;
  std::optional<std::uint16_t> port_;
};

}  // namespace testsupport
