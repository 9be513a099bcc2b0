// What every connection of one server shares: TLS settings, the host's database file, the
// sign-on throttle, the log, the stop flag and the test switch that holds calls.
#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <filesystem>
#include <semaphore>

#include "hostd/ServerLog.h"
#include "hostd/SignOnThrottle.h"
#include "hostd/StopFlag.h"

namespace hostd {

// A silent client loses its connection after this long in the middle of a frame or a
// handshake; between requests after kIdleTimeout.
inline constexpr std::chrono::seconds kTransferTimeout{30};
inline constexpr std::chrono::minutes kIdleTimeout{5};

// Each password check takes scrypt's 16 MiB for tens of milliseconds: this many at a time keep
// a crowd of clients signing on at once from taking the machine's memory.
inline constexpr std::ptrdiff_t kConcurrentPasswordChecks = 8;
using PasswordCheckGate = std::counting_semaphore<kConcurrentPasswordChecks>;

struct ServerShared {
  SSL_CTX& tls;
  std::filesystem::path database;
  SignOnThrottle& throttle;
  ServerLog& log;
  const StopFlag& stop;
  PasswordCheckGate& passwordChecks;
  // For tests of what happens while a call runs: each call waits this long before it runs.
  std::chrono::milliseconds holdCalls{0};
};

}  // namespace hostd
