// One client's connection, from the TLS handshake to its close: it signs on first (one
// sign-on request; a refusal ends the connection), then serves describe and call requests
// through the simulated host until the client closes, falls silent, sends something that is
// not a request, or the server stops. A request is read whole before it runs, so a client cut
// off mid-request changes nothing; a call that has begun finishes and its reply is sent even
// while the server stops. Logs one line for the connection and one per program call.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hostd/FileDescriptor.h"
#include "hostd/ServerShared.h"
#include "hostd/TlsConnection.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "transport/wire/Frame.h"
#include "transport/wire/Messages.h"

namespace hostd {

class ClientSession {
 public:
  // REQUIRES: shared outlives the session.
  ClientSession(ServerShared& shared, FileDescriptor socket, std::string peerAddress,
                std::string peerHost, int number);

  // Serves the connection to its end. Never throws.
  void Run();

 private:
  // True once the TLS handshake is done; false (logged) when it failed or never began.
  bool ShakeHands();
  // True when the client signed on; the connection's log line is written either way.
  bool SignOn();
  // The sign-on request, or nothing (logged) when something else or nothing came.
  std::optional<transport::wire::SignOnRequest> ReceiveSignOn(const std::string& from);
  // The systems on which the password is right, after the throttle's delay; nothing when the
  // host could not check it.
  std::optional<std::vector<std::string>> CheckPassword(const transport::wire::SignOnRequest& request,
                                                        std::chrono::milliseconds delay);
  void ServeRequests();
  transport::Bytes Describe(const transport::wire::Frame& frame);
  transport::Bytes Call(const transport::wire::Frame& frame);
  // Nothing when the signed-on user may use the system; else why not. Systems the host does
  // not have are left to the host's own answer.
  std::optional<std::string> RefusedSystem(const std::string& system);
  bool Send(transport::wire::FrameKind kind, const transport::Bytes& payload);
  void Log(const std::string& text);

  ServerShared& shared_;
  TlsConnection connection_;
  std::string peerAddress_;  // "127.0.0.1:40312"
  std::string peerHost_;     // "127.0.0.1", the throttle's key
  int number_;
  std::unique_ptr<simhost::SimulatedHost> host_;
  std::unique_ptr<simhost::InProcessTransport> transport_;
  std::string user_;
  std::vector<std::string> systems_;  // where the user's password is right
};

}  // namespace hostd
