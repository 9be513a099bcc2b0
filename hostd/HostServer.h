// The host server: listens on one address, accepts TLS connections and serves each in a
// thread of its own, up to a bound; a connection beyond it is closed at once. It stops when
// SIGTERM or SIGINT arrives: it stops accepting, lets every call that has begun finish and
// its reply go out, and returns once every connection has ended.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "hostd/FileDescriptor.h"
#include "hostd/ListenAddress.h"
#include "hostd/OpenSslHandles.h"
#include "hostd/ServerLog.h"
#include "hostd/ServerShared.h"
#include "hostd/SignOnThrottle.h"
#include "hostd/StopFlag.h"

namespace hostd {

struct ServerSettings {
  ListenAddress address;
  std::filesystem::path database;     // the simulated host's database file
  std::filesystem::path stateFolder;  // where the key and certificate live
  std::size_t maxConnections = 128;
  std::chrono::milliseconds holdCalls{0};
};

class HostServer {
 public:
  // Loads or makes the server's identity and listens. Throws std::runtime_error (or
  // std::system_error) saying what failed: the identity, the database, the address.
  // REQUIRES: SIGTERM and SIGINT are blocked in every thread (the server takes them).
  HostServer(ServerSettings settings, ServerLog& log);
  ~HostServer();
  HostServer(const HostServer&) = delete;
  HostServer& operator=(const HostServer&) = delete;

  // Serves until SIGTERM or SIGINT, then waits for the open connections to end.
  void Serve();

 private:
  class Connections;

  void Accept();

  ServerSettings settings_;
  ServerLog& log_;
  ContextHandle tls_;
  FileDescriptor listener_;
  FileDescriptor signals_;
  StopFlag stop_;
  SignOnThrottle throttle_;
  PasswordCheckGate passwordChecks_{kConcurrentPasswordChecks};
  std::unique_ptr<ServerShared> shared_;
  std::unique_ptr<Connections> connections_;
  int accepted_ = 0;
};

}  // namespace hostd
