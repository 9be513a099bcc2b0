// The server's "stop now" flag, raised once by the signal watcher and seen by every thread:
// as a value, and as a descriptor that becomes readable, so a thread waiting in poll() for a
// client wakes at once.
#pragma once

#include <chrono>

#include "hostd/FileDescriptor.h"

namespace hostd {

class StopFlag {
 public:
  // Throws std::system_error when the system gives no event descriptor.
  StopFlag();

  void Raise();
  bool raised() const;
  // The descriptor to poll for readability.
  int fd() const { return event_.get(); }

  // Waits up to `duration`; true when the flag was raised meanwhile (or before).
  bool WaitFor(std::chrono::milliseconds duration) const;

 private:
  FileDescriptor event_;
};

}  // namespace hostd
