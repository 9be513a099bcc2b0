/*
 * Carries describe and call requests over one TLS connection that is kept between calls. Describe
 * and Call encode a request and pass it to Exchange, which has EnsureSignedOn supply a connection
 * and RoundTrip send one frame and read one back. A step that fails fills in the Fault, and the
 * scene's phase is moved along on the way, so that FaultText can word the failure at the end. When
 * an exchange fails or its reply does not fit, the connection is dropped, and the next request
 * connects and signs on anew.
 */
#include "transport/network/NetworkTransport.h"

#include <cstddef>

#include "transport/network/ConnectionSource.h"
#include "transport/network/Deadline.h"
#include "transport/network/TlsConnection.h"
#include "transport/wire/FrameReader.h"
#include "transport/wire/Messages.h"
#include "transport/wire/ReplyBounds.h"

namespace transport::network {
namespace {

// The fault a frame read that gave no frame stands for.
Fault FaultOfRead(const wire::FrameRead& read, const ConnectionSource& source) {
  using Outcome = wire::FrameRead::Outcome;
  // A failed source brings its own fault, such as a time-out. Ended and Short count as Lost, the
  // one kind for which Exchange may send a request again.
  switch (read.outcome) {
    case Outcome::SourceFailed:
      return source.fault();
    case Outcome::Ended:
      return {FaultKind::Lost, "the server closed the connection"};
    case Outcome::Short:
      return {FaultKind::Lost, read.detail};
    case Outcome::Oversized:
    case Outcome::Garbled:
    case Outcome::WrongVersion:
    case Outcome::Frame:
      break;
  }
  return {FaultKind::Garbled, read.detail};
}

CallReply UnreachableReply(std::string text) {
  CallReply reply;
  reply.status = CallReply::Status::Unreachable;
  reply.failureText = std::move(text);
  return reply;
}

// Overwrites what held a password before the memory goes back. Stores through a volatile
// pointer are never dropped as dead, so the wipe survives the optimiser on every platform.
template <typename Buffer>
void Wipe(Buffer& buffer) {
  // Counts bytes, not elements, so one template serves both the password's text and encoded
  // frames.
  volatile auto* bytes = reinterpret_cast<volatile unsigned char*>(buffer.data());
  for (std::size_t i = 0; i < buffer.size() * sizeof(*buffer.data()); ++i) bytes[i] = 0;
}

SystemDescription UnreachableDescription(std::string text) {
  SystemDescription description;
  description.failureText = std::move(text);
  return description;
}

}  // namespace

NetworkTransport::NetworkTransport(ConnectionSettings settings, CertificatePins& pins,
                                   PasswordSource& passwords)
    : settings_(std::move(settings)), pins_(pins), passwords_(passwords) {}

NetworkTransport::~NetworkTransport() { ForgetPassword(); }

// Wipes before the reset, since afterwards the buffer is out of reach. The next SignOn finds no
// password and asks the source again.
void NetworkTransport::ForgetPassword() {
  if (password_) Wipe(*password_);
  password_.reset();
}

// Leaves the phase at Connecting; EnsureSignedOn and RoundTrip move it on.
FaultScene NetworkTransport::SceneFor(const std::string& program) const {
  FaultScene scene;
  scene.system = settings_.system;
  scene.address = settings_.endpoint.Text();
  scene.user = settings_.user;
  scene.program = program;
  scene.connectTimeout = settings_.connectTimeout;
  scene.replyTimeout = settings_.replyTimeout;
  return scene;
}

SystemDescription NetworkTransport::Describe(const std::string& system) {
  FaultScene scene = SceneFor({});
  Fault fault;
  std::optional<wire::Frame> frame =
      Exchange(wire::FrameKind::DescribeRequest, wire::EncodeDescribeRequest({system}),
               wire::FrameKind::DescribeReply, /*mayRepeat=*/true, scene, &fault);
  if (!frame) return UnreachableDescription(FaultText(fault, scene));
  wire::Decoded<SystemDescription> decoded = wire::DecodeDescribeReply(frame->payload);
  if (!decoded.ok()) {
    connection_.reset();
    return UnreachableDescription(FaultText({FaultKind::Garbled, decoded.error}, scene));
  }
  return std::move(*decoded.value);
}

CallReply NetworkTransport::Call(const CallRequest& request) {
  FaultScene scene = SceneFor(request.program);
  Fault fault;
  std::optional<wire::Frame> frame =
      Exchange(wire::FrameKind::CallRequest, wire::EncodeCallRequest(request),
               wire::FrameKind::CallReply, !IsChangeProgram(request.program), scene, &fault);
  if (!frame) return UnreachableReply(FaultText(fault, scene));
  wire::Decoded<CallReply> decoded = wire::DecodeCallReply(frame->payload);
  // A reply that decodes can still fail to match the request's parameters; either reason ends up
  // in misfit, and empty means the reply is good.
  std::string misfit = decoded.ok() ? wire::ReplyMisfit(*decoded.value, request).value_or("")
                                    : decoded.error;
  if (!misfit.empty()) {
    // The reply came whole but cannot be trusted: the host did run the program.
    connection_.reset();
    scene.phase = CallPhase::ReceivingReply;
    return UnreachableReply(FaultText({FaultKind::Garbled, misfit}, scene));
  }
  return std::move(*decoded.value);
}

std::optional<wire::Frame> NetworkTransport::Exchange(wire::FrameKind kind, const Bytes& payload,
                                                      wire::FrameKind replyKind, bool mayRepeat,
                                                      FaultScene& scene, Fault* fault) {
  // Runs at most twice. Say a describe request goes out on a kept connection and the server has
  // closed it: RoundTrip drops the connection and reports Lost in AwaitingReply, so the second
  // pass connects, signs on and sends again. Whatever that pass gives is returned, as firstTry is
  // then false.
  for (bool firstTry = true;; firstTry = false) {
    if (!EnsureSignedOn(scene, fault)) return std::nullopt;
    // Must be read after EnsureSignedOn, in which Connect sets the flag for a new connection.
    // Clearing it next makes the following request count as a reuse.
    const bool reused = !connectionFresh_;
    connectionFresh_ = false;
    std::optional<wire::Frame> reply = RoundTrip(kind, payload, replyKind, scene, fault);
    // A server may close an idle connection just as a request goes out on it. A request that
    // changes nothing is sent once more, on a new connection; a change never is.
    const bool closedUnderneath =
        fault->kind == FaultKind::Lost &&
        (scene.phase == CallPhase::Sending || scene.phase == CallPhase::AwaitingReply);
    // Once a byte of the reply has come, the phase is ReceivingReply and the request is not
    // repeated.
    if (reply || !(firstTry && reused && mayRepeat && closedUnderneath)) return reply;
  }
}

// On success connection_ is open and signed on. A failed sign-on drops it, because a kept
// connection is taken as signed on without asking again.
bool NetworkTransport::EnsureSignedOn(FaultScene& scene, Fault* fault) {
  if (connection_ && connection_->StillOpen()) {
    scene.phase = CallPhase::Sending;
    return true;
  }
  connection_.reset();
  scene.phase = CallPhase::Connecting;
  if (!Connect(fault)) return false;
  scene.phase = CallPhase::SigningOn;
  if (!SignOn(scene, fault)) {
    connection_.reset();
    return false;
  }
  scene.phase = CallPhase::Sending;
  return true;
}

bool NetworkTransport::Connect(Fault* fault) {
  if (settings_.user.empty()) {
    *fault = {FaultKind::NoUser, ""};
    return false;
  }
  // Held in a local until the certificate has passed, so a connection with the wrong certificate
  // never reaches SignOn and its password.
  std::unique_ptr<TlsConnection> connection =
      TlsConnection::Open(settings_.endpoint, Deadline(settings_.connectTimeout), fault);
  if (!connection) return false;
  if (!CheckCertificate(connection->PeerFingerprint(), fault)) return false;
  connection_ = std::move(connection);
  connectionFresh_ = true;
  ++connectionsMade_;
  return true;
}

bool NetworkTransport::CheckCertificate(const std::string& shown, Fault* fault) {
  const std::string pinned = pins_.Pinned(settings_.system);
  // Without a pin any certificate passes here; SignOn pins the one shown after the server has
  // accepted the user.
  if (pinned.empty() || pinned == shown) return true;
  *fault = {FaultKind::CertificateChanged,
            CertificateChangedText(settings_.system, settings_.endpoint.Text(), pinned, shown)};
  return false;
}

bool NetworkTransport::SignOn(FaultScene& scene, Fault* fault) {
  // The password is kept for later connections, so the source is asked again only after
  // ForgetPassword.
  if (!password_) {
    std::string problem;
    password_ = passwords_.Password(settings_.system, settings_.user, &problem);
    if (!password_) {
      *fault = {FaultKind::NoPassword, problem};
      return false;
    }
  }
  wire::SignOnRequest request{settings_.user, *password_};
  Bytes payload = wire::EncodeSignOnRequest(request);
  Wipe(request.password);
  std::optional<wire::Frame> frame = RoundTrip(wire::FrameKind::SignOnRequest, payload,
                                               wire::FrameKind::SignOnReply, scene, fault);
  // The payload holds the password too, so it is wiped before any of the returns below.
  Wipe(payload);
  if (!frame) return false;
  wire::Decoded<wire::SignOnReply> reply = wire::DecodeSignOnReply(frame->payload);
  if (!reply.ok()) {
    *fault = {FaultKind::Garbled, reply.error};
    return false;
  }
  if (!reply.value->accepted) {
    // A refused password is not tried again on the next connection.
    ForgetPassword();
    *fault = {FaultKind::SignOnRefused, reply.value->refusal};
    return false;
  }
  if (pins_.Pinned(settings_.system).empty()) {
    if (std::optional<std::string> problem =
            pins_.Pin(settings_.system, connection_->PeerFingerprint())) {
      *fault = {FaultKind::TlsFailed, "the certificate cannot be pinned: " + *problem};
      return false;
    }
  }
  return true;
}

std::optional<wire::Frame> NetworkTransport::RoundTrip(wire::FrameKind kind, const Bytes& payload,
                                                       wire::FrameKind replyKind,
                                                       FaultScene& scene, Fault* fault) {
  // During sign-on the phase stays SigningOn throughout, so a fault is worded as the sign-on's and
  // not as the call's. The one deadline covers both writing and reading.
  const bool signingOn = scene.phase == CallPhase::SigningOn;
  // Signing on is part of making the connection: it ends at the connect time-out.
  const Deadline deadline(signingOn ? settings_.connectTimeout : settings_.replyTimeout);
  if (!signingOn) scene.phase = CallPhase::Sending;
  Bytes frame = wire::EncodeFrame(kind, payload);
  const bool written = connection_->WriteAll(frame, deadline, fault);
  // The frame is another copy of the password and is wiped whether or not the write succeeded.
  if (kind == wire::FrameKind::SignOnRequest) Wipe(frame);
  if (!written) {
    connection_.reset();
    return std::nullopt;
  }
  if (!signingOn) scene.phase = CallPhase::AwaitingReply;
  ConnectionSource source(*connection_, deadline);
  wire::FrameRead read = wire::ReadFrame(source);
  // Set before the read is judged, so a reply that broke off counts as begun and is not taken for
  // silence.
  if (!signingOn && source.anyArrived()) scene.phase = CallPhase::ReceivingReply;
  if (!read.ok()) {
    *fault = FaultOfRead(read, source);
    // After a time-out the reply may still arrive; on a kept connection it would be read as the
    // answer to the next request.
    connection_.reset();
    return std::nullopt;
  }
  if (read.frame.kind != replyKind) {
    *fault = {FaultKind::Garbled, std::string("a ") + wire::FrameKindName(read.frame.kind) +
                                      " came where a " + wire::FrameKindName(replyKind) +
                                      " was due"};
    connection_.reset();
    return std::nullopt;
  }
  return std::move(read.frame);
}

}  // namespace transport::network
