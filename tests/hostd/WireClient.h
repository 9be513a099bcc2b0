// A client of sendrel-hostd for tests, written apart from the component's network transport:
// TCP to a loopback port, TLS through OpenSSL without verifying the server (tests compare
// fingerprints themselves), then frames of the wire format. Every read is bounded by a socket
// time-out so a broken server fails a test instead of hanging it.
#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <span>
#include <string>

#include "transport/HostTransport.h"
#include "transport/wire/ByteSource.h"
#include "transport/wire/FrameReader.h"
#include "transport/wire/Messages.h"

namespace hostdtest {

struct TlsLimits {
  int minVersion = TLS1_2_VERSION;
  int maxVersion = TLS1_3_VERSION;
  const char* tls12Suites = nullptr;  // OpenSSL's default list when null
};

class WireClient : public transport::wire::ByteSource {
 public:
  // Connects and shakes hands; throws std::runtime_error saying which step failed.
  explicit WireClient(int port, TlsLimits limits = {});
  ~WireClient() override;
  WireClient(const WireClient&) = delete;
  WireClient& operator=(const WireClient&) = delete;

  std::string Protocol() const;  // "TLSv1.3", "TLSv1.2"
  std::string Cipher() const;
  // The server certificate's SHA-256 fingerprint, "AB:CD:...".
  std::string PeerFingerprint() const;

  void Send(transport::wire::FrameKind kind, const transport::Bytes& payload);
  void SendRaw(std::span<const std::uint8_t> bytes);
  transport::wire::FrameRead Receive();

  // Each sends its request and reads the reply; throws std::runtime_error when no reply of
  // the right kind arrives.
  transport::wire::SignOnReply SignOn(const std::string& user, const std::string& password);
  transport::SystemDescription Describe(const std::string& system);
  transport::CallReply Call(const transport::CallRequest& request);

  // Drops the connection without a TLS close, as a client that dies does.
  void CutOff();

  transport::wire::SourceRead Read(std::span<std::uint8_t> buffer) override;

 private:
  struct FreeContext {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
  };
  struct FreeSsl {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
  };
  struct CloseSocket {
    void operator()(int* socket) const;
  };

  int socketFd_ = -1;
  std::unique_ptr<SSL_CTX, FreeContext> context_;
  std::unique_ptr<int, CloseSocket> socket_;  // points at socketFd_ while it is open
  std::unique_ptr<SSL, FreeSsl> ssl_;  // freed first: it uses the socket
};

}  // namespace hostdtest
