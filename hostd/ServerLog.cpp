#include "hostd/ServerLog.h"

#include <cstdio>
#include <string>

namespace hostd {

void ServerLog::Line(std::string_view text) {
  std::string line = "sendrel-hostd: " + std::string(text) + "\n";
  std::lock_guard lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace hostd
