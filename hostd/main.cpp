// sendrel-hostd: the simulated Sendrel host as a server reached over TCP with TLS and sign-on.
// It runs in the foreground, logs to standard error and ends cleanly on SIGTERM or SIGINT.
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "hostd/HostServer.h"
#include "hostd/ServerLog.h"
#include "hostd/ServerOptions.h"

namespace {

// Every thread the server starts inherits this mask, so the signals reach the server's
// signal descriptor only, never a connection thread in the middle of a call.
void TakeStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // A client that closes while its reply is written must end only its own connection.
  signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  hostd::ParsedOptions options = hostd::ParseServerOptions(arguments);
  if (options.help) {
    std::fputs(hostd::kUsage, stdout);
    return 0;
  }
  if (!options.settings) {
    std::fprintf(stderr, "sendrel-hostd: %s\n%s", options.error.c_str(), hostd::kUsage);
    return 2;
  }
  TakeStopSignals();
  hostd::ServerLog log;
  try {
    hostd::HostServer server(std::move(*options.settings), log);
    server.Serve();
  } catch (const std::exception& failure) {
    log.Line(std::string("cannot serve: ") + failure.what());
    return 1;
  }
  return 0;
}
