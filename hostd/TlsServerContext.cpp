/*
 * Builds the one TLS configuration that the server's connections are created from. Each setting
 * goes through Require, which turns a refusal by OpenSSL into an exception naming the step, and
 * the handle frees the half-built context on the way out. The identity is installed last and
 * checked as a pair.
 */
#include "hostd/TlsServerContext.h"

#include <stdexcept>
#include <string>

namespace hostd {
namespace {

// The server's key is always an elliptic-curve key, so its suites are the ECDSA ones.
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305";
constexpr const char* kTls13Suites = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("TLS could not be set up (") + what + "): " + TakeOpenSslError());
}

}  // namespace

ContextHandle MakeTlsServerContext(const ServerIdentity& identity) {
  ContextHandle context(SSL_CTX_new(TLS_server_method()));
  Require(context != nullptr, "context");
  SSL_CTX* raw = context.get();
  Require(SSL_CTX_set_min_proto_version(raw, TLS1_2_VERSION) == 1, "least version");
  Require(SSL_CTX_set_max_proto_version(raw, TLS1_3_VERSION) == 1, "highest version");
  Require(SSL_CTX_set_cipher_list(raw, kTls12Suites) == 1, "TLS 1.2 suites");
  Require(SSL_CTX_set_ciphersuites(raw, kTls13Suites) == 1, "TLS 1.3 suites");
  Require(SSL_CTX_set1_groups_list(raw, "X25519:P-256:P-384") == 1, "key exchange groups");
  // Without tickets and with the session cache off there is nothing to resume, so each connection
  // makes a full handshake. Ignoring an unexpected EOF makes a client that closes TCP without
  // close_notify look like an orderly end to TlsConnection::Read.
  SSL_CTX_set_options(raw, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE |
                               SSL_OP_NO_TICKET | SSL_OP_IGNORE_UNEXPECTED_EOF);
  SSL_CTX_set_session_cache_mode(raw, SSL_SESS_CACHE_OFF);
  // The context takes its own references to the certificate and key, so the identity need not
  // outlive it.
  Require(SSL_CTX_use_certificate(raw, identity.certificate.get()) == 1, "certificate");
  Require(SSL_CTX_use_PrivateKey(raw, identity.key.get()) == 1, "key");
  Require(SSL_CTX_check_private_key(raw) == 1, "key against certificate");
  return context;
}

}  // namespace hostd
