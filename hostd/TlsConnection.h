// One client's TLS connection on the server side: the accepted socket and its TLS state. Reads
// and writes are blocking but bounded: a client silent or stalled longer than the transfer
// time-out ends its connection instead of holding a server thread. Between requests the
// server waits in WaitForClient, which also wakes when the server stops. Used by one thread.
#pragma once

#include <chrono>
#include <span>
#include <string>

#include "hostd/FileDescriptor.h"
#include "hostd/OpenSslHandles.h"
#include "hostd/StopFlag.h"
#include "transport/wire/ByteSource.h"

namespace hostd {

class TlsConnection : public transport::wire::ByteSource {
 public:
  // REQUIRES: context outlives the connection. Takes the accepted socket.
  TlsConnection(SSL_CTX& context, FileDescriptor socket, std::chrono::seconds transferTimeout);
  ~TlsConnection() override;
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;

  // The server's half of the handshake; false with *error saying why it failed.
  bool Handshake(std::string* error);
  // "TLSv1.3 TLS_AES_256_GCM_SHA384" after the handshake.
  std::string Protocol() const;

  enum class Waited { Bytes, Stopped, Idle };
  // Waits until the client sends (a handshake or a request; or it closes: the next read
  // tells), the server stops, or the client has been silent for `idle`.
  Waited WaitForClient(const StopFlag& stop, std::chrono::milliseconds idle);

  transport::wire::SourceRead Read(std::span<std::uint8_t> buffer) override;

  // Sends all the bytes; false with *error when the connection failed or stalled.
  bool Write(std::span<const std::uint8_t> bytes, std::string* error);

 private:
  std::string FailureText(int result);

  FileDescriptor socket_;
  SslHandle ssl_;
  std::chrono::seconds transferTimeout_;
  bool usable_ = false;  // handshake done and no fatal error since: close_notify may be sent
};

}  // namespace hostd
