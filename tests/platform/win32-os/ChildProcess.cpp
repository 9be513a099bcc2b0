/*
 * Forks a child over two pipes, one per direction, and runs the body inside the constructor on the
 * child's side. Each side keeps one end of each pipe, so Signal and WaitForOther serve both by
 * choosing the descriptor through inChild_. Wait closes the parent's sending end before it reaps
 * the child.
 */
#include "tests/platform/win32-os/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace testsupport {

ChildProcess::ChildProcess(std::function<int(ChildProcess&)> body) {
  if (pipe(toChild_) != 0 || pipe(toParent_) != 0) throw std::runtime_error("pipe failed");
  // Empties the stdio buffers, or the child would inherit unwritten output and could print it
  // again.
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    inChild_ = true;
    // With the unused ends closed, a read ends once the other side is gone.
    close(toChild_[1]);
    close(toParent_[0]);
    int result = 1;
    try {
      result = body(*this);
    } catch (...) {
      result = 99;
    }
    _exit(result);
  }
  close(toChild_[0]);
  close(toParent_[1]);
}

ChildProcess::~ChildProcess() {
  if (!inChild_) Wait();
}

void ChildProcess::Signal() {
  char go = 'g';
  int fd = inChild_ ? toParent_[1] : toChild_[1];
  while (write(fd, &go, 1) < 0 && errno == EINTR) {
  }
}

bool ChildProcess::WaitForOther() {
  char got = 0;
  int fd = inChild_ ? toChild_[0] : toParent_[0];
  ssize_t count;
  while ((count = read(fd, &got, 1)) < 0 && errno == EINTR) {
  }
  return count == 1;
}

int ChildProcess::Wait() {
  // A second call, such as the destructor's, returns the stored status.
  if (pid_ <= 0) return status_;
  close(toChild_[1]);  // a child still waiting for a signal sees the end and goes on
  toChild_[1] = -1;
  int raw = 0;
  while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  close(toParent_[0]);
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return status_;
}

int RunInChild(std::function<int()> body) {
  ChildProcess child([&](ChildProcess&) { return body(); });
  return child.Wait();
}

}  // namespace testsupport
