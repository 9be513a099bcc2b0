// The server's log on standard error: one whole line per event, never two lines mixed, from
// any thread. Lines carry what clients sent (user profiles, system and program names), so
// control characters are written as \xNN: no client can forge a line of its own.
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
