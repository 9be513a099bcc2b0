#include "tests/support/ConsoleRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/TempHome.h"

extern char** environ;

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
    : program_(program), scratch_(MakeScratchFolder("run")) {
  // Files, not pipes: a child writing much output can never block on a full pipe.
  const auto inFile = scratch_ / "in", outFile = scratch_ / "out", errFile = scratch_ / "err";
  std::ofstream(inFile, std::ios::binary) << input;

  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) child_ = child;
  posix_spawn_file_actions_destroy(&actions);
}

StartedProgram::~StartedProgram() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

ConsoleResult StartedProgram::Wait() {
  ConsoleResult result;
  if (child_ <= 0) {
    result.err = "cannot start " + program_;
    return result;
  }
  int status = 0;
  waitpid(child_, &status, 0);
  child_ = -1;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadWhole(scratch_ / "out");
  result.err = ReadWhole(scratch_ / "err");
  return result;
}

ConsoleResult StartedProgram::WaitAtMost(std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (child_ > 0 && std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      ConsoleResult result;
      child_ = -1;
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      result.out = ReadWhole(scratch_ / "out");
      result.err = ReadWhole(scratch_ / "err");
      return result;
    }
    usleep(100 * 1000);
  }
  if (child_ <= 0) return Wait();
  kill(child_, SIGKILL);
  ConsoleResult result = Wait();
  result.err += "\n(" + program_ + " did not end within " + std::to_string(limit.count()) +
                " s and was killed)";
  return result;
}

ConsoleResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input) {
  return StartedProgram(program, args, input).Wait();
}

}  // namespace testsupport
