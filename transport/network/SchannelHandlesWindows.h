// The Schannel half of the Windows TLS connection: the client credentials, the security
// context and the tokens SSPI allocates, each given back on every exit; the words for an SSPI
// status; and the fingerprint of a certificate. Windows only; TlsConnectionWindows.cpp is its
// one user.
#pragma once

#ifndef SECURITY_WIN32
#define SECURITY_WIN32
#endif
// SCH_CREDENTIALS, the description of TLS by what it turns off, which TLS 1.3 needs.
#ifndef SCHANNEL_USE_BLACKLISTS
#define SCHANNEL_USE_BLACKLISTS
#endif
// clang-format off: wincrypt.h and subauth.h (the UNICODE_STRING of SCH_CREDENTIALS) come
// before schannel.h.
#include "transport/network/WinsockSocketWindows.h"
#include <wincrypt.h>
#include <subauth.h>
#include <schannel.h>
#include <security.h>
// clang-format on

#include <cstdint>
#include <span>
#include <string>

#include "transport/network/Fault.h"

namespace transport::network::windows {

// The system's words for the status, or its name and code.
std::string SecurityStatusText(SECURITY_STATUS status);

// The client credentials of Schannel, freed on every exit.
class Credentials {
 public:
  Credentials() = default;
  ~Credentials() {
    if (held_) FreeCredentialsHandle(&handle_);
  }
  Credentials(const Credentials&) = delete;
  Credentials& operator=(const Credentials&) = delete;

  // TLS 1.3 and 1.2 where the system describes versions by what it turns off (SCH_CREDENTIALS),
  // TLS 1.2 alone where it knows only the older description; false with *fault set when
  // neither can be had.
  bool Acquire(Fault* fault);

  CredHandle* get() { return &handle_; }

 private:
  SECURITY_STATUS AcquireWith(void* description);

  CredHandle handle_{};
  bool held_ = false;
};

// The security context of one connection, deleted on every exit.
class SecurityContext {
 public:
  SecurityContext() = default;
  ~SecurityContext() {
    if (held_) DeleteSecurityContext(&handle_);
  }
  SecurityContext(const SecurityContext&) = delete;
  SecurityContext& operator=(const SecurityContext&) = delete;

  bool held() const { return held_; }
  CtxtHandle* get() { return &handle_; }
  // The first handshake step made it.
  void Hold() { held_ = true; }

 private:
  CtxtHandle handle_{};
  bool held_ = false;
};

// Output tokens SSPI allocated, given back on every exit.
class OutputTokens {
 public:
  OutputTokens() {
    buffers_[0] = {0, SECBUFFER_TOKEN, nullptr};
    buffers_[1] = {0, SECBUFFER_ALERT, nullptr};
    description_ = {SECBUFFER_VERSION, 2, buffers_};
  }
  ~OutputTokens() {
    for (SecBuffer& buffer : buffers_) {
      if (buffer.pvBuffer != nullptr) FreeContextBuffer(buffer.pvBuffer);
    }
  }
  OutputTokens(const OutputTokens&) = delete;
  OutputTokens& operator=(const OutputTokens&) = delete;

  SecBufferDesc* description() { return &description_; }
  std::span<const std::uint8_t> token() const {
    if (buffers_[0].pvBuffer == nullptr) return {};
    return {static_cast<const std::uint8_t*>(buffers_[0].pvBuffer), buffers_[0].cbBuffer};
  }

 private:
  SecBuffer buffers_[2];
  SecBufferDesc description_;
};

// The SHA-256 of the certificate's DER as upper-case hex pairs separated by colons; empty when
// it cannot be made.
std::string CertificateFingerprint(PCCERT_CONTEXT certificate);

}  // namespace transport::network::windows
