// The per-system connection settings of the console, kept in the current user's registry below
// "Software\Orvane\Quillon Express\Console\Connections\SYSTEM" (SYSTEM upper-cased):
//   Address          REG_SZ     "host:port" of the system's host server; without it the system
//                               is served by the embedded simulated host (on Linux; on Windows
//                               it is reached nowhere)
//   User             REG_SZ     the user profile that signs on
//   Certificate      REG_SZ     the SHA-256 fingerprint of the server's certificate, pinned at
//                               first use
//   Connect timeout  REG_DWORD  milliseconds to connect, finish the TLS handshake and sign on
//   Reply timeout    REG_DWORD  milliseconds to wait for each reply
// A time-out that is missing, of another type or out of range reads as its default. A password
// is never kept here.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace connections {

inline constexpr std::chrono::milliseconds kDefaultConnectTimeout{5000};
inline constexpr std::chrono::milliseconds kDefaultReplyTimeout{30000};
// The longest time-out taken from the registry: ten minutes.
inline constexpr std::chrono::milliseconds kLongestTimeout{600000};

struct StoredConnection {
  std::string system;  // upper-cased
  std::string address;
  std::string user;
  std::string fingerprint;
  std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
  std::chrono::milliseconds replyTimeout = kDefaultReplyTimeout;
};

// Reading and changing the settings. Each function opens the key for its own use; a failure of
// the registry comes back as false (or nothing) with its reason in *problem.
class ConnectionRegistry {
 public:
  // The settings of the system; nothing when it has no key (*problem stays empty) or the
  // registry fails (*problem says why).
  static std::optional<StoredConnection> Read(const std::string& system, std::string* problem);

  // The settings of every system that has a key, by name.
  static std::optional<std::vector<StoredConnection>> ReadAll(std::string* problem);

  // Sets the system's address and, when given, its user; leaves the other values.
  static bool Set(const std::string& system, const std::string& address,
                  const std::optional<std::string>& user, std::string* problem);

  // Pins the fingerprint as the system's certificate.
  static bool Pin(const std::string& system, const std::string& fingerprint,
                  std::string* problem);

  // Forgets the pinned certificate; false with an empty *problem when none was pinned.
  static bool ForgetCertificate(const std::string& system, std::string* problem);
};

// The system name as its key is named: upper-cased ASCII.
std::string SystemKeyName(const std::string& system);

}  // namespace connections
