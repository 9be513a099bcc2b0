// Runs the real console binary as a child process, with the current SENDREL_HOME, feeding it
// standard input and collecting its exit status, standard output and standard error.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempHome.h"

namespace testsupport {

struct ConsoleResult {
  int exitCode = -1;  // -1 when the child did not exit normally
  std::string out;
  std::string err;
};

// Runs `program args...` with input on standard input.
ConsoleResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {});

// `program args...` started and left running, for a test that acts on it meanwhile (a window
// it shows); Wait collects what RunProgram collects. A program not waited for is killed when
// the object goes.
class StartedProgram {
 public:
  StartedProgram(const std::string& program, const std::vector<std::string>& args,
                 const std::string& input = {});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  ConsoleResult Wait();
  // As Wait, but gives up after `limit`: then the program is killed and the result says so.
  ConsoleResult WaitAtMost(std::chrono::seconds limit);

 private:
  ConsoleResult Collected(int exitCode) const;

  std::string program_;
  ScratchFolder scratch_;  // its files outlive the child writing them
  std::unique_ptr<ChildProcess> child_;
};

}  // namespace testsupport
