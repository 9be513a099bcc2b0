/*
 * Carries one connection through its stages in a fixed order: TLS handshake, sign-on, then a loop
 * that reads one request, answers it and only then reads the next. Each stage returns false or
 * simply returns to end the session, having logged its reason where there is one to tell. Sign-on
 * leaves behind user_ and systems_, which later decide which systems a describe or call request
 * may reach. Waits for the client also watch the server's stop flag, so a stopping server is
 * noticed between requests and not in the middle of one.
 */
#include "hostd/ClientSession.h"

#include <openssl/crypto.h>
#include <strings.h>

#include <chrono>
#include <exception>
#include <thread>

#include "transport/wire/FrameReader.h"
#include "transport/wire/Messages.h"

namespace hostd {
namespace {

using transport::wire::FrameKind;
using transport::wire::FrameRead;

// The same words for an unknown user profile and a wrong password, so a refusal tells a
// guesser nothing about which profiles exist.
constexpr const char* kSignOnRefused = "sign-on refused: the user profile or the password is not right";

// A place among the password checks running at once, held for one check.
class GateTurn {
 public:
  // Blocks until a place is free. The destructor gives the place back on every way out of the
  // scope, a throw from the host included.
  explicit GateTurn(PasswordCheckGate& gate) : gate_(gate) { gate_.acquire(); }
  ~GateTurn() { gate_.release(); }
  GateTurn(const GateTurn&) = delete;
  GateTurn& operator=(const GateTurn&) = delete;

 private:
  PasswordCheckGate& gate_;
};

// The names "A" and "B" give "A, B"; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Ended reaches the last line only from the sign-on read, because ServeRequests returns on Ended
// before it asks for a text.
std::string ReadProblem(const FrameRead& read) {
  switch (read.outcome) {
    case FrameRead::Outcome::Short:
      return "the request was cut off, nothing was run (" + read.detail + ")";
    case FrameRead::Outcome::Oversized:
    case FrameRead::Outcome::Garbled:
    case FrameRead::Outcome::WrongVersion:
      return "refused a frame: " + read.detail;
    case FrameRead::Outcome::SourceFailed:
      return "the connection failed, nothing was run (" + read.detail + ")";
    case FrameRead::Outcome::Frame:
    case FrameRead::Outcome::Ended:
      break;
  }
  return "the client closed the connection";
}

}  // namespace

// Runs in the connection's own thread, and only sets the connection up: the handshake waits for
// Run, so a slow client does not hold up the accept loop.
ClientSession::ClientSession(ServerShared& shared, FileDescriptor socket, std::string peerAddress,
                             std::string peerHost, int number)
    : shared_(shared),
      connection_(shared.tls, std::move(socket), kTransferTimeout),
      peerAddress_(std::move(peerAddress)),
      peerHost_(std::move(peerHost)),
      number_(number) {}

void ClientSession::Log(const std::string& text) {
  shared_.log.Line("connection " + std::to_string(number_) + ": " + text);
}

// The catch matters because an exception that leaves a thread's function ends the whole process;
// here it costs this one connection. The host is opened only after the handshake, so a client that
// never completes TLS causes no database work.
void ClientSession::Run() {
  try {
    if (!ShakeHands()) return;
    host_ = std::make_unique<simhost::SimulatedHost>(shared_.database);
    // transport_ is declared after host_ and so destroyed before it, which keeps the host alive
    // for as long as the transport built on it.
    transport_ = std::make_unique<simhost::InProcessTransport>(*host_);
    if (SignOn()) ServeRequests();
  } catch (const std::exception& failure) {
    Log("ended by a server failure: " + std::string(failure.what()));
  }
}

bool ClientSession::ShakeHands() {
  const std::string from = "from " + peerAddress_ + ": ";
  // A client that connects and says nothing must not hold up a stopping server.
  TlsConnection::Waited waited = connection_.WaitForClient(shared_.stop, kTransferTimeout);
  if (waited != TlsConnection::Waited::Bytes) {
    Log(from + (waited == TlsConnection::Waited::Stopped
                    ? std::string("closed before the TLS handshake, the server is stopping")
                    : "no TLS handshake within " + std::to_string(kTransferTimeout.count()) + " seconds"));
    return false;
  }
  std::string error;
  if (connection_.Handshake(&error)) return true;
  Log(from + error);
  return false;
}

// CheckPassword has three results: no value when the host could not check, an empty list for a
// refusal, and a filled list for success. Only the last two are recorded with the throttle, so a
// failure inside the host does not count against the client.
bool ClientSession::SignOn() {
  const std::string from = "from " + peerAddress_ + " (" + connection_.Protocol() + "): ";
  std::optional<transport::wire::SignOnRequest> request = ReceiveSignOn(from);
  if (!request) return false;
  // Keyed by the address without its port, so a client that reconnects from another port meets the
  // same record.
  std::chrono::milliseconds delay = shared_.throttle.DelayFor(peerHost_);
  std::optional<std::vector<std::string>> systems = CheckPassword(*request, delay);
  // Done before the result is looked at, so each return below leaves the password wiped. The user
  // name in the request is still needed for the log.
  OPENSSL_cleanse(request->password.data(), request->password.size());
  if (!systems) {
    Send(FrameKind::SignOnReply, transport::wire::EncodeSignOnReply({false, "the host could not check the sign-on"}));
    return false;
  }
  const std::string delayed = delay.count() > 0 ? ", after a delay of " + std::to_string(delay.count()) + " ms" : "";
  if (systems->empty()) {
    shared_.throttle.RecordFailure(peerHost_);
    Log(from + "sign-on of " + request->user + " refused" + delayed);
    Send(FrameKind::SignOnReply, transport::wire::EncodeSignOnReply({false, kSignOnRefused}));
    return false;
  }
  shared_.throttle.RecordSuccess(peerHost_);
  // Set before any request is read, since RefusedSystem relies on both fields.
  user_ = request->user;
  systems_ = std::move(*systems);
  Log(from + user_ + " signed on for " + Joined(systems_) + delayed);
  // If this reply cannot be sent the result is false, and Run ends the session without serving
  // requests.
  return Send(FrameKind::SignOnReply, transport::wire::EncodeSignOnReply({true, ""}));
}

std::optional<transport::wire::SignOnRequest> ClientSession::ReceiveSignOn(const std::string& from) {
  // A stop and a timeout are treated alike here: either way there is no request to answer.
  if (connection_.WaitForClient(shared_.stop, kTransferTimeout) != TlsConnection::Waited::Bytes) {
    Log(from + "no sign-on arrived");
    return std::nullopt;
  }
  FrameRead read = ReadFrame(connection_);
  // The first frame has to be a sign-on request. A well-formed call request arriving here is
  // logged and dropped without a reply, so nothing runs for a user who has not signed on.
  if (!read.ok() || read.frame.kind != FrameKind::SignOnRequest) {
    Log(from + (read.ok() ? std::string("a ") + FrameKindName(read.frame.kind) + " came before the sign-on"
                          : ReadProblem(read)));
    return std::nullopt;
  }
  auto request = transport::wire::DecodeSignOnRequest(read.frame.payload);
  // The payload holds the password: it leaves no copy behind in freed memory.
  OPENSSL_cleanse(read.frame.payload.data(), read.frame.payload.size());
  if (!request.ok()) {
    Log(from + request.error);
    return std::nullopt;
  }
  return std::move(request.value);
}

// An empty list means refused and no value means the check itself failed; SignOn answers the two
// differently.
std::optional<std::vector<std::string>> ClientSession::CheckPassword(const transport::wire::SignOnRequest& request,
                                                                     std::chrono::milliseconds delay) {
  std::vector<std::string> systems;
  // A stopping server does not keep a guesser waiting: it refuses at once.
  if (delay.count() > 0 && shared_.stop.WaitFor(delay)) return systems;
  // Taken after the delay, so a throttled client does not occupy a place while it merely waits.
  GateTurn turn(shared_.passwordChecks);
  simhost::Status status = host_->SignOn(request.user, request.password, &systems);
  if (status.ok()) return systems;
  Log("sign-on of " + request.user + " failed in the host: " + status.message());
  return std::nullopt;
}

// Handles one request at a time, so replies leave in the order of the requests. The stop flag is
// looked at only while waiting for the next frame; a request already read is answered first.
void ClientSession::ServeRequests() {
  while (true) {
    TlsConnection::Waited waited = connection_.WaitForClient(shared_.stop, kIdleTimeout);
    if (waited == TlsConnection::Waited::Stopped) return;
    if (waited == TlsConnection::Waited::Idle) {
      Log("idle for " + std::to_string(kIdleTimeout.count()) + " minutes, closed");
      return;
    }
    FrameRead read = ReadFrame(connection_);
    // A client that closes between requests ends the session normally, so nothing is logged.
    if (read.outcome == FrameRead::Outcome::Ended) return;
    if (!read.ok()) {
      Log(ReadProblem(read));
      return;
    }
    if (read.frame.kind == FrameKind::DescribeRequest) {
      if (!Send(FrameKind::DescribeReply, Describe(read.frame))) return;
    } else if (read.frame.kind == FrameKind::CallRequest) {
      if (!Send(FrameKind::CallReply, Call(read.frame))) return;
    } else {
      // A frame of another kind, such as a second sign-on request, gets no reply and ends the
      // session.
      Log(std::string("a ") + FrameKindName(read.frame.kind) + " is no request; closed");
      return;
    }
  }
}

// Both an unreadable payload and a refused system are reported in failureText of an ordinary
// reply, so the connection stays open for further requests.
transport::Bytes ClientSession::Describe(const transport::wire::Frame& frame) {
  auto request = transport::wire::DecodeDescribeRequest(frame.payload);
  transport::SystemDescription description;
  if (!request.ok()) {
    description.failureText = "the host could not read the request: " + request.error;
  } else if (auto refused = RefusedSystem(request.value->system)) {
    description.failureText = *refused;
  } else {
    description = transport_->Describe(request.value->system);
  }
  return transport::wire::EncodeDescribeReply(description);
}

// Always returns an encoded reply, whatever went wrong, so the client has an answer to each call
// frame. Status tells the cases apart: Rejected for a call that could not be read or a reply too
// large to send, Unreachable for a system the user may not use, and otherwise what the transport
// reported.
transport::Bytes ClientSession::Call(const transport::wire::Frame& frame) {
  auto request = transport::wire::DecodeCallRequest(frame.payload);
  transport::CallReply reply;
  if (!request.ok()) {
    reply.status = transport::CallReply::Status::Rejected;
    reply.failureText = "the host could not read the call: " + request.error;
    Log("refused a call: " + request.error);
    return transport::wire::EncodeCallReply(reply);
  }
  const transport::CallRequest& call = *request.value;
  const std::string named = call.system + " " + call.program;
  // Started before the hold, so the logged time includes it: a hold of 200 ms and a call of 5 ms
  // are logged as about 205 ms.
  auto started = std::chrono::steady_clock::now();
  if (auto refused = RefusedSystem(call.system)) {
    reply.status = transport::CallReply::Status::Unreachable;
    reply.failureText = *refused;
  } else {
    if (shared_.holdCalls.count() > 0) {
      Log("holding " + named + " for " + std::to_string(shared_.holdCalls.count()) + " ms");
      // This sleep does not watch the stop flag, so a stopping server waits out the hold and then
      // the call.
      std::this_thread::sleep_for(shared_.holdCalls);
    }
    reply = transport_->Call(call);
  }
  auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  Log(named + " " + transport::OutcomeName(reply.status) + " in " + std::to_string(took.count()) + " ms");
  transport::Bytes encoded = transport::wire::EncodeCallReply(reply);
  // The limit itself still fits. Above it the call has already run, and only its reply is
  // replaced.
  if (encoded.size() <= transport::wire::kMaxPayloadLength) return encoded;
  // A fresh reply, so none of the oversized data is carried along with the refusal.
  transport::CallReply tooLarge;
  tooLarge.status = transport::CallReply::Status::Rejected;
  tooLarge.failureText = "the reply of " + named + " takes " + std::to_string(encoded.size()) +
                         " bytes, more than a frame carries; ask for a smaller receiver";
  return transport::wire::EncodeCallReply(tooLarge);
}

// Names are compared without regard to case, so "prd" passes when systems_ holds "PRD". For a name
// not in systems_, only NotFound lets the request through to the host's own answer; any other
// result of the lookup is a refusal.
std::optional<std::string> ClientSession::RefusedSystem(const std::string& system) {
  for (const std::string& allowed : systems_) {
    if (strcasecmp(allowed.c_str(), system.c_str()) == 0) return std::nullopt;
  }
  simhost::SystemInfo info;
  if (host_->FindSystem(system, &info).code() == simhost::Status::Code::NotFound) return std::nullopt;
  return "user profile " + user_ + " may not use system " + system + " on this host";
}

// Logs the failure itself, so callers only need to stop when it returns false.
bool ClientSession::Send(FrameKind kind, const transport::Bytes& payload) {
  std::string error;
  if (connection_.Write(transport::wire::EncodeFrame(kind, payload), &error)) return true;
  Log(std::string("the ") + FrameKindName(kind) + " could not be sent: " + error);
  return false;
}

}  // namespace hostd
