// What a system reports about the TLS 1.2 suite a handshake agreed on, and whether the console
// takes it: forward-secret AEAD suites only, as the Linux connection offers. A system's TLS may
// let other suites through (Windows' older credentials have no list of refused ciphers), so the
// Windows connection asks this after every TLS 1.2 handshake.
#pragma once

#include <optional>
#include <string>

namespace transport::network {

struct NegotiatedSuite {
  // The suite's standard name ("TLS_ECDHE_RSA_WITH_AES_128_GCM_SHA256") as the system gives it;
  // parts it has no name for may read "<unknown>". Empty when the system gives no name.
  std::string name;
  // The key exchange the system reports by its algorithm id is ephemeral elliptic-curve DH.
  bool ephemeralEcdh = false;
  // The strength in bits of the records' separate MAC the system reports; 0 for none, as an
  // AEAD suite has.
  unsigned macBits = 0;
};

// Why the suite is not taken; nothing when it is. What the name says decides where it says it,
// the algorithm ids otherwise.
std::optional<std::string> RefusedSuite(const NegotiatedSuite& suite);

}  // namespace transport::network
