// The test server as a relay: each connection it takes gets a connection of its own to the
// real host server, and every request frame is passed on and its reply passed back, so the
// test server's fault switches strike between the console and sendrel-hostd.
#pragma once

#include <memory>

#include "tests/support/network/FrameServer.h"
#include "transport/network/Endpoint.h"
#include "transport/network/TlsConnection.h"

namespace testsupport {

class RelayFrameHandler : public ConnectionHandler {
 public:
  explicit RelayFrameHandler(transport::network::Endpoint upstream) : upstream_(std::move(upstream)) {}

  // Passes the request on and gives back the upstream's reply; nothing, closing the
  // connection, when the upstream cannot be reached or fails.
  std::optional<transport::wire::Frame> Handle(const transport::wire::Frame& request) override;

  static FrameServer::HandlerFactory Factory(const transport::network::Endpoint& upstream);

 private:
  transport::network::Endpoint upstream_;
  std::unique_ptr<transport::network::TlsConnection> connection_;
};

}  // namespace testsupport
