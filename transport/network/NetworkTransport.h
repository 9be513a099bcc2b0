// The transport to one system's host server over TCP with TLS: frames of the wire format carry
// the envelope, one connection carries every call of a run, and a connection that failed is made
// again for the next call. Each connection signs on first; the server's certificate must be the
// one pinned for the system, and is pinned at the first sign-on that succeeds.
//
// Every fault (no connection, a time-out, a connection lost, a garbled reply, a refused
// sign-on, a changed certificate) comes back as an Unreachable reply, or a description that is
// not reachable, whose text names the system and says what happened. No call waits longer than
// its time-out. Used from one thread at a time.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "transport/HostTransport.h"
#include "transport/network/CertificatePins.h"
#include "transport/network/Endpoint.h"
#include "transport/network/FaultText.h"
#include "transport/network/PasswordSource.h"
#include "transport/wire/Frame.h"

namespace transport::network {

class TlsConnection;

struct ConnectionSettings {
  std::string system;  // upper-cased
  Endpoint endpoint;
  std::string user;    // empty: signing on fails, saying how to set one
  std::chrono::milliseconds connectTimeout{5000};  // connecting, the TLS handshake, signing on
  std::chrono::milliseconds replyTimeout{30000};   // sending a request and its whole reply
};

class NetworkTransport : public HostTransport {
 public:
  // REQUIRES: pins and passwords outlive the transport.
  NetworkTransport(ConnectionSettings settings, CertificatePins& pins, PasswordSource& passwords);
  ~NetworkTransport() override;
  NetworkTransport(const NetworkTransport&) = delete;
  NetworkTransport& operator=(const NetworkTransport&) = delete;

  SystemDescription Describe(const std::string& system) override;
  CallReply Call(const CallRequest& request) override;

  // How many connections this transport has made so far (each one signed on).
  int connectionsMade() const { return connectionsMade_; }

 private:
  // A connection that is signed on, made when there is none or the last one failed; false with
  // *fault and the scene's phase set when there is none to be had.
  bool EnsureSignedOn(FaultScene& scene, Fault* fault);
  bool Connect(Fault* fault);
  bool CheckCertificate(const std::string& shown, Fault* fault);
  bool SignOn(FaultScene& scene, Fault* fault);

  // One request and its reply over a signed-on connection. A request that may be repeated is
  // sent again, once, when a reused connection turns out closed before any reply came.
  std::optional<wire::Frame> Exchange(wire::FrameKind kind, const Bytes& payload,
                                      wire::FrameKind replyKind, bool mayRepeat,
                                      FaultScene& scene, Fault* fault);

  // Sends the frame and reads the reply frame of the expected kind; nothing, with *fault set
  // and the connection dropped, when it fails.
  std::optional<wire::Frame> RoundTrip(wire::FrameKind kind, const Bytes& payload,
                                       wire::FrameKind replyKind, FaultScene& scene,
                                       Fault* fault);

  FaultScene SceneFor(const std::string& program) const;
  void ForgetPassword();

  ConnectionSettings settings_;
  CertificatePins& pins_;
  PasswordSource& passwords_;
  std::unique_ptr<TlsConnection> connection_;
  std::optional<std::string> password_;
  bool connectionFresh_ = false;  // made for the request at hand, not yet used
  int connectionsMade_ = 0;
};

}  // namespace transport::network
