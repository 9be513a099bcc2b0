// The server's log on standard error: one whole line per event, never two lines mixed, from
// any thread.
#pragma once

#include <mutex>
#include <string_view>

namespace hostd {

class ServerLog {
 public:
  void Line(std::string_view text);

 private:
  std::mutex mutex_;
};

}  // namespace hostd
