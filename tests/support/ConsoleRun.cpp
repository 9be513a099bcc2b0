/*
 * Runs a program with its three standard streams on files in a scratch folder and reads the output
 * files back once the child has ended. Both waits end in the same collection step, so a killed
 * program still yields what it had written. A program that could not start gives exit code -1 and
 * a message in err.
 */
#include "tests/support/ConsoleRun.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace testsupport {
namespace {

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::string& input)
    : program_(program), scratch_("run") {
  // Files, not pipes: a child writing much output can never block on a full pipe.
  const std::filesystem::path& scratch = scratch_.path();
  // The temporary stream closes at the end of this statement, so the input is written out before
  // the child opens the file.
  std::ofstream(scratch / "in", std::ios::binary) << input;
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  child_ = std::make_unique<ChildProcess>(
      std::move(words), std::vector<ChildStream>{ChildStream::Reading(0, scratch / "in"),
                                                 ChildStream::Writing(1, scratch / "out"),
                                                 ChildStream::Writing(2, scratch / "err")});
}

StartedProgram::~StartedProgram() = default;

ConsoleResult StartedProgram::Collected(int exitCode) const {
  ConsoleResult result;
  result.exitCode = exitCode;
  result.out = ReadWhole(scratch_.path() / "out");
  result.err = ReadWhole(scratch_.path() / "err");
  return result;
}

ConsoleResult StartedProgram::Wait() {
  if (!child_->Started()) {
    ConsoleResult result;
    result.err = "cannot start " + program_;
    return result;
  }
  return Collected(child_->Wait());
}

ConsoleResult StartedProgram::WaitAtMost(std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!child_->Ended() && std::chrono::steady_clock::now() < end) usleep(100 * 1000);
  // Asks once more, since the child may have ended during the last sleep; that counts as a normal
  // finish.
  if (child_->Ended()) return Wait();
  child_->Signal(SIGKILL);
  ConsoleResult result = Wait();
  result.err += "\n(" + program_ + " did not end within " + std::to_string(limit.count()) +
                " s and was killed)";
  return result;
}

ConsoleResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input) {
  // The temporary object lives until Wait has returned its copy of the output.
  return StartedProgram(program, args, input).Wait();
}

}  // namespace testsupport
