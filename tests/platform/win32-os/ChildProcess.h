// Runs a piece of a test in a second process (a fork of the test program), to show that what
// one process does through the platform another one sees. The child runs the function and ends
// with its result as exit status, without running the test program's exit handlers. A pair of
// pipes lets parent and child wait for each other at agreed points.
#pragma once

#include <sys/types.h>

#include <functional>

namespace testsupport {

class ChildProcess {
 public:
  // Starts the child running `body`; its result (0 to 255) becomes the exit status.
  explicit ChildProcess(std::function<int(ChildProcess&)> body);
  // Waits for the child if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Either side: tells the other side to go on, then (WaitForOther) blocks until it says so.
  void Signal();
  // False when the other side ended without signalling.
  bool WaitForOther();

  // Parent only: waits for the child and returns its exit status (-1 when it did not exit).
  int Wait();

 private:
  pid_t pid_ = -1;
  int toChild_[2] = {-1, -1};
  int toParent_[2] = {-1, -1};
  bool inChild_ = false;
  int status_ = -1;
};

// Runs `body` in a child and returns its exit status.
int RunInChild(std::function<int()> body);

}  // namespace testsupport
