// The command line of sendrel-hostd:
//   sendrel-hostd --listen ADDRESS:PORT [--database PATH] [--allow-remote]
//                 [--max-connections N] [--hold-calls MS]
// A listening address that is not a loopback address is refused without --allow-remote, so
// the host is never reachable from other machines by accident. --hold-calls makes every call
// wait before it runs, for tests of what happens while calls run.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "hostd/HostServer.h"

namespace hostd {

extern const char* const kUsage;

struct ParsedOptions {
  std::optional<ServerSettings> settings;  // nothing: the command line was refused
  std::string error;                       // why, when refused
  bool help = false;
};

ParsedOptions ParseServerOptions(std::span<const std::string> arguments);

}  // namespace hostd
