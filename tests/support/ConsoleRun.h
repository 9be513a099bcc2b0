// Runs the real console binary as a child process, with the current SENDREL_HOME, feeding it
// standard input and collecting its exit status, standard output and standard error.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ConsoleResult {
  int exitCode = -1;  // -1 when the child did not exit normally
  std::string out;
  std::string err;
};

// Runs `program args...` with input on standard input.
ConsoleResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {});

}  // namespace testsupport
