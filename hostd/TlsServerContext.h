// The server side of TLS: TLS 1.3 preferred, TLS 1.2 the least, and under 1.2 only suites with
// ephemeral elliptic-curve key exchange and an AEAD cipher, so every connection has forward
// secrecy. Holds the server's key and certificate. Shared by every connection's thread.
#pragma once

#include "hostd/OpenSslHandles.h"
#include "hostd/ServerIdentity.h"

namespace hostd {

// Throws std::runtime_error when OpenSSL refuses the settings or the identity.
ContextHandle MakeTlsServerContext(const ServerIdentity& identity);

}  // namespace hostd
