// A program a test runs as a child process, its standard streams (and any other descriptor)
// opened on files of the test's choosing. A child still running when the object goes is
// killed and reaped, so no test leaves a process behind.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A descriptor of the child opened on a file before it starts.
struct ChildStream {
  int descriptor;
  std::filesystem::path file;
  int flags;  // open(2) flags; a file the child writes is made 0600 when missing

  static ChildStream Reading(int descriptor, std::filesystem::path file);
  static ChildStream Writing(int descriptor, std::filesystem::path file);
};

class ChildProcess {
 public:
  // Starts words[0] with the words after it as arguments and the test's environment;
  // Started() says whether it could be.
  ChildProcess(std::vector<std::string> words, const std::vector<ChildStream>& streams);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Whether the child has ended, without waiting; true when it never started.
  bool Ended();
  // Waits for the child to end: its exit code, -1 when a signal ended it or it never started.
  int Wait();
  // Sends the signal while the child runs.
  void Signal(int signal);

 private:
  void Reaped(int status);

  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

}  // namespace testsupport
