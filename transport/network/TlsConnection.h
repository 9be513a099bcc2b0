// One TLS connection from the console to a host server, over a non-blocking TCP socket so that
// every step (connecting, the handshake, each write and read) ends at its deadline.
//
// TLS 1.3 is preferred; 1.2 is the least accepted, with forward-secret AEAD suites only. The
// server's certificate is self-signed and is not checked against any authority: the caller
// trusts it by its fingerprint (PeerFingerprint), pinned per system. Used from one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "transport/network/Deadline.h"
#include "transport/network/Endpoint.h"
#include "transport/network/Fault.h"

namespace transport::network {

class TlsConnection {
 public:
  // Connects to the first address of the endpoint that answers and completes the handshake
  // before the deadline; null with *fault set when it cannot.
  static std::unique_ptr<TlsConnection> Open(const Endpoint& endpoint, const Deadline& deadline,
                                             Fault* fault);
  ~TlsConnection();
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;

  // The SHA-256 fingerprint of the server's certificate: 32 bytes as upper-case hex pairs
  // separated by colons.
  const std::string& PeerFingerprint() const { return fingerprint_; }

  // The protocol the handshake agreed on, "TLSv1.3" or "TLSv1.2".
  std::string Protocol() const;

  // True while the connection can take the next request: the server has neither closed it nor
  // sent anything unasked. Does not wait.
  bool StillOpen();

  // Writes every byte before the deadline; false with *fault set when it cannot.
  bool WriteAll(std::span<const std::uint8_t> bytes, const Deadline& deadline, Fault* fault);

  // Reads at least one byte and at most buffer.size() before the deadline: their count, 0 when
  // the server closed the connection, nothing with *fault set on a time-out or a broken link.
  std::optional<std::size_t> ReadSome(std::span<std::uint8_t> buffer, const Deadline& deadline,
                                      Fault* fault);

  struct Tls;

 private:
  explicit TlsConnection(std::unique_ptr<Tls> tls);

  std::unique_ptr<Tls> tls_;
  std::string fingerprint_;
};

}  // namespace transport::network
