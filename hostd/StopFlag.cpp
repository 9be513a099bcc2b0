/*
 * Wraps an eventfd whose counter is raised by a write and never read back, so once raised it stays
 * readable for each thread that polls it.
 */
#include "hostd/StopFlag.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace hostd {

StopFlag::StopFlag() : event_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!event_.valid()) throw std::system_error(errno, std::system_category(), "eventfd");
}

void StopFlag::Raise() {
  std::uint64_t one = 1;
  // The count only grows; a full counter is raised already.
  [[maybe_unused]] ssize_t written = ::write(event_.get(), &one, sizeof one);
}

bool StopFlag::raised() const { return WaitFor(std::chrono::milliseconds(0)); }

// A signal restarts the wait with its full duration. A poll error other than that counts as not
// raised.
bool StopFlag::WaitFor(std::chrono::milliseconds duration) const {
  pollfd wait{event_.get(), POLLIN, 0};
  int result = 0;
  do {
    result = ::poll(&wait, 1, static_cast<int>(duration.count()));
  } while (result < 0 && errno == EINTR);
  return result > 0;
}

}  // namespace hostd
