// The test server's requests served by a transport (the simulated host in process): a
// connection signs on first, with the one user and password the handler knows (the user
// compared upper-cased), and may then describe systems and call programs. A wrong password and
// an unknown user get the same refusal.
#pragma once

#include <optional>
#include <string>

#include "tests/support/network/FrameServer.h"
#include "transport/HostTransport.h"

namespace testsupport {

inline constexpr const char* kSignOnRefusal = "the user profile or the password is not right";

class HostFrameHandler : public ConnectionHandler {
 public:
  // REQUIRES: host outlives the handler.
  HostFrameHandler(transport::HostTransport& host, std::string user, std::string password);

  std::optional<transport::wire::Frame> Handle(const transport::wire::Frame& request) override;

  // Handlers for a server: each connection gets its own, all serving the host.
  static FrameServer::HandlerFactory Factory(transport::HostTransport& host, std::string user,
                                             std::string password);

 private:
  std::optional<transport::wire::Frame> SignOn(const transport::wire::Frame& request);

  transport::HostTransport& host_;
  std::string user_;
  std::string password_;
  bool signedOn_ = false;
};

}  // namespace testsupport
