/*
 * Spawns a child with chosen descriptors opened on files, then polls it, waits for it or kills it.
 * exitCode_ carries the state: it stays empty until the child is reaped or fails to start, and
 * waiting and signalling check it first, so a child already reaped is not waited for again.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <utility>

extern char** environ;

namespace testsupport {

ChildStream ChildStream::Reading(int descriptor, std::filesystem::path file) {
  return {descriptor, std::move(file), O_RDONLY};
}

ChildStream ChildStream::Writing(int descriptor, std::filesystem::path file) {
  return {descriptor, std::move(file), O_WRONLY | O_CREAT | O_TRUNC};
}

ChildProcess::ChildProcess(std::vector<std::string> words, const std::vector<ChildStream>& streams) {
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const ChildStream& stream : streams) {
    posix_spawn_file_actions_addopen(&actions, stream.descriptor, stream.file.c_str(), stream.flags, 0600);
  }
  pid_t pid = 0;
  // No PATH search happens here, so words[0] has to be a path.
  if (!words.empty() && posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  // With a code set, no later call passes -1 to waitpid or kill, where it would mean any child or
  // every process.
  if (pid_ <= 0) exitCode_ = -1;
}

ChildProcess::~ChildProcess() {
  if (Ended()) return;
  kill(pid_, SIGKILL);
  Wait();
}

void ChildProcess::Reaped(int status) { exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

bool ChildProcess::Ended() {
  if (exitCode_) return true;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
  Reaped(status);
  return true;
}

int ChildProcess::Wait() {
  if (!exitCode_) {
    int status = 0;
    pid_t reaped = -1;
    // A signal the test process takes must not lose the child.
    while ((reaped = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    if (reaped == pid_) {
      Reaped(status);
    } else {
      exitCode_ = -1;
    }
  }
  return *exitCode_;
}

void ChildProcess::Signal(int signal) {
  // Once reaped, the number may be another process's.
  if (!Ended()) kill(pid_, signal);
}

}  // namespace testsupport
