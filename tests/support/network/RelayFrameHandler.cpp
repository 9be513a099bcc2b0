/*
 * Passes each request frame to the upstream and reads one reply frame back, over a TLS connection
 * that the first request opens and later ones reuse; a failed open, write or read gives back
 * nothing.
 */
#include "tests/support/network/RelayFrameHandler.h"

#include "transport/network/ConnectionSource.h"
#include "transport/wire/FrameReader.h"

namespace testsupport {
namespace {

// Generous: the relay must never be the one that times out.
constexpr std::chrono::seconds kUpstreamTimeout{120};

}  // namespace

std::optional<transport::wire::Frame> RelayFrameHandler::Handle(
    const transport::wire::Frame& request) {
  using transport::network::Deadline;
  transport::network::Fault fault;
  if (!connection_) {
    connection_ = transport::network::TlsConnection::Open(upstream_, Deadline(kUpstreamTimeout), &fault);
    if (!connection_) return std::nullopt;
  }
  // One deadline covers both sending the request and reading its reply, and it starts after the
  // connection is open, so a slow open takes nothing from it.
  const Deadline deadline(kUpstreamTimeout);
  if (!connection_->WriteAll(transport::wire::EncodeFrame(request.kind, request.payload), deadline,
                             &fault)) {
    return std::nullopt;
  }
  transport::network::ConnectionSource source(*connection_, deadline);
  transport::wire::FrameRead read = transport::wire::ReadFrame(source);
  if (!read.ok()) return std::nullopt;
  return std::move(read.frame);
}

FrameServer::HandlerFactory RelayFrameHandler::Factory(const transport::network::Endpoint& upstream) {
  return [upstream]() -> std::unique_ptr<ConnectionHandler> {
    return std::make_unique<RelayFrameHandler>(upstream);
  };
}

}  // namespace testsupport
