/*
 * Answers one connection's frames from a transport, with the sign-on state kept in the handler.
 * Handle passes sign-on frames to SignOn and serves describes and calls only after one was
 * accepted; an empty result makes the server close the connection.
 */
#include "tests/support/network/HostFrameHandler.h"

#include <cctype>

#include "transport/wire/Messages.h"

namespace testsupport {
namespace {

using transport::wire::Frame;
using transport::wire::FrameKind;

std::string Upper(std::string text) {
  // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

HostFrameHandler::HostFrameHandler(transport::HostTransport& host, std::string user,
                                   std::string password)
    : host_(host), user_(Upper(std::move(user))), password_(std::move(password)) {}

std::optional<Frame> HostFrameHandler::SignOn(const Frame& request) {
  auto decoded = transport::wire::DecodeSignOnRequest(request.payload);
  if (!decoded.ok()) return std::nullopt;
  transport::wire::SignOnReply reply;
  // The constructor already upper-cased user_, so "Bob" and "BOB" both match, while the password
  // must match exactly.
  reply.accepted = Upper(decoded.value->user) == user_ && decoded.value->password == password_;
  if (!reply.accepted) reply.refusal = kSignOnRefusal;
  // A refusal is still a reply, so the client may try again on the same connection; a refusal
  // after an earlier success signs the connection off.
  signedOn_ = reply.accepted;
  return Frame{FrameKind::SignOnReply, transport::wire::EncodeSignOnReply(reply)};
}

FrameServer::HandlerFactory HostFrameHandler::Factory(transport::HostTransport& host,
                                                      std::string user, std::string password) {
  // The credentials are copied but the host is only referred to, so it must outlive the server
  // that uses this factory.
  return [&host, user, password]() -> std::unique_ptr<ConnectionHandler> {
    return std::make_unique<HostFrameHandler>(host, user, password);
  };
}

std::optional<Frame> HostFrameHandler::Handle(const Frame& request) {
  if (request.kind == FrameKind::SignOnRequest) return SignOn(request);
  if (!signedOn_) return std::nullopt;
  if (request.kind == FrameKind::DescribeRequest) {
    auto decoded = transport::wire::DecodeDescribeRequest(request.payload);
    if (!decoded.ok()) return std::nullopt;
    return Frame{FrameKind::DescribeReply,
                 transport::wire::EncodeDescribeReply(host_.Describe(decoded.value->system))};
  }
  if (request.kind == FrameKind::CallRequest) {
    auto decoded = transport::wire::DecodeCallRequest(request.payload);
    if (!decoded.ok()) return std::nullopt;
    return Frame{FrameKind::CallReply, transport::wire::EncodeCallReply(host_.Call(*decoded.value))};
  }
  return std::nullopt;
}

}  // namespace testsupport
