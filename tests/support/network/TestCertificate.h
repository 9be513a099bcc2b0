// A TLS server context for tests: a fresh P-256 key and a self-signed certificate made in
// memory, so two servers show two different certificates.
#pragma once

#include <memory>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

namespace testsupport {

struct SslContextDeleter {
  void operator()(SSL_CTX* context) const;
};
using ServerContext = std::unique_ptr<SSL_CTX, SslContextDeleter>;

// A server context with a new key and certificate; throws std::runtime_error when OpenSSL fails.
// `maxVersion` 0 allows TLS 1.3, else it is the highest version offered (TLS1_2_VERSION);
// `tls12Suites`, when given, are the only TLS 1.2 suites it offers.
ServerContext MakeServerContext(int maxVersion = 0, const char* tls12Suites = nullptr);

// The SHA-256 fingerprint of the context's certificate, as the transport writes it.
std::string CertificateFingerprint(SSL_CTX* context);

}  // namespace testsupport
