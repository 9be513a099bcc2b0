// sendrel-hostd started by a test on a loopback port of its own choosing, serving the simulated host of the
// test's SENDREL_HOME; ended with SIGTERM when the object goes. Its log (standard error) goes
// to a file the test can read.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class HostdProcess {
 public:
  // Starts `program --listen 127.0.0.1:0` and waits until it says where it listens; throws
  // std::runtime_error, with its log, when it does not.
  explicit HostdProcess(const std::string& program, std::vector<std::string> options = {});
  ~HostdProcess();
  HostdProcess(const HostdProcess&) = delete;
  HostdProcess& operator=(const HostdProcess&) = delete;

  std::uint16_t port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  // Sends SIGTERM and waits: the exit status, -1 when it did not exit normally.
  int Stop();

  // What the server logged so far.
  std::string Log() const;

 private:
  std::filesystem::path scratch_;
  pid_t child_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace testsupport
