/*
 * Accepts TLS connections on a loopback port and answers request frames through a handler made per
 * connection, spoiling one chosen exchange when told to. An acceptor thread starts a thread for
 * each socket, which reads a frame, asks whether the fault is due, counts the request, runs the
 * handler and writes the reply. One mutex guards the fault, the counters and the open sockets; a
 * second can serialize the handlers. Shutdown stops the acceptor first, then shuts down the open
 * sockets to wake blocked threads, then joins them.
 */
#include "tests/support/network/FrameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "transport/wire/FrameReader.h"
#include "transport/wire/Messages.h"
#include "transport/wire/WireFormat.h"

namespace testsupport {
namespace {

using transport::wire::FrameKind;

struct SslFree {
  void operator()(SSL* ssl) const { SSL_free(ssl); }
};

// The TLS connection as the frame reader's byte source.
class SslSource : public transport::wire::ByteSource {
 public:
  explicit SslSource(SSL* ssl) : ssl_(ssl) {}
  transport::wire::SourceRead Read(std::span<std::uint8_t> buffer) override {
    std::size_t read = 0;
    if (SSL_read_ex(ssl_, buffer.data(), buffer.size(), &read) == 1) return {read, std::nullopt};
    // OpenSSL queues errors per thread, and a leftover could be blamed on a later call.
    ERR_clear_error();
    return {0, std::nullopt};  // any end reads as the client leaving
  }

 private:
  SSL* ssl_;
};

bool WriteAll(SSL* ssl, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  const bool ok = bytes.empty() || SSL_write_ex(ssl, bytes.data(), bytes.size(), &written) == 1;
  ERR_clear_error();
  return ok;
}

// The modulo keeps the index inside the eight-slot counters; kinds that differ by 8 would share a
// slot.
std::size_t KindIndex(FrameKind kind) { return static_cast<std::size_t>(kind) % 8; }

}  // namespace

FrameServer::FrameServer(HandlerFactory handlers, ServerContext context, bool serialized)
    : handlers_(std::move(handlers)), context_(std::move(context)), serialized_(serialized) {
  // A client that leaves while the server writes must end its connection, not the test.
  std::signal(SIGPIPE, SIG_IGN);
  fingerprint_ = CertificateFingerprint(context_.get());
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // The port is still 0 from the zeroed address, so bind picks a free one and getsockname reads it
  // back.
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener_, 64) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    if (listener_ >= 0) close(listener_);
    throw std::runtime_error("the test server cannot listen on a loopback port");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

FrameServer::~FrameServer() {
  stopping_ = true;
  acceptor_.join();
  close(listener_);
  {
    std::lock_guard lock(mutex_);
    for (int fd : openFds_) shutdown(fd, SHUT_RDWR);
  }
  // Joined without mutex_, which each connection thread takes on its way out; holding it here
  // would deadlock. The acceptor has ended, so the list can no longer grow.
  for (std::thread& connection : connections_) connection.join();
}

void FrameServer::SetFault(const FaultPoint& point) {
  std::lock_guard lock(mutex_);
  fault_ = point;
  std::fill(seen_.begin(), seen_.end(), 0);
}

int FrameServer::handled(FrameKind kind) const {
  std::lock_guard lock(mutex_);
  return handled_[KindIndex(kind)];
}

int FrameServer::handledCalls(const std::string& program) const {
  std::lock_guard lock(mutex_);
  auto found = handledCalls_.find(program);
  return found == handledCalls_.end() ? 0 : found->second;
}

void FrameServer::Count(const transport::wire::Frame& request) {
  std::optional<std::string> program;
  if (request.kind == FrameKind::CallRequest) {
    auto call = transport::wire::DecodeCallRequest(request.payload);
    if (call.ok()) program = call.value->program;
  }
  std::lock_guard lock(mutex_);
  ++handled_[KindIndex(request.kind)];
  if (program) ++handledCalls_[*program];
}

void FrameServer::AcceptLoop() {
  while (!Stopping()) {
    pollfd entry{listener_, POLLIN, 0};
    // The 20 ms limit lets the loop notice stopping_ even when no client comes.
    if (poll(&entry, 1, 20) <= 0) continue;
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++accepted_;
    std::lock_guard lock(mutex_);
    openFds_.push_back(fd);
    connections_.emplace_back([this, fd] { Serve(fd); });
  }
}

// Only requests that match the kind, and the program if one is set, advance the count. With
// occurrence 2, the first match makes it 1 and passes, the second strikes and the third makes it
// 3, so a fault strikes once until SetFault zeroes the count.
ServerFault FrameServer::FaultFor(const transport::wire::Frame& request,
                                  std::chrono::milliseconds* delay) {
  std::lock_guard lock(mutex_);
  if (!fault_ || fault_->at != request.kind) return ServerFault::None;
  if (!fault_->program.empty()) {
    auto call = transport::wire::DecodeCallRequest(request.payload);
    if (!call.ok() || call.value->program != fault_->program) return ServerFault::None;
  }
  if (++seen_[KindIndex(request.kind)] != fault_->occurrence) return ServerFault::None;
  *delay = fault_->delay;
  return fault_->fault;
}

void FrameServer::Serve(int fd) {
  std::unique_ptr<SSL, SslFree> ssl(SSL_new(context_.get()));
  SSL_set_fd(ssl.get(), fd);
  std::unique_ptr<ConnectionHandler> handler = handlers_();
  if (SSL_accept(ssl.get()) == 1) {
    SslSource source(ssl.get());
    bool open = true;
    while (open && !Stopping()) {
      transport::wire::FrameRead read = transport::wire::ReadFrame(source);
      if (!read.ok()) break;
      std::chrono::milliseconds delay{0};
      const ServerFault fault = FaultFor(read.frame, &delay);
      // Leaves before Count, so a dropped request does not show up in handled().
      if (fault == ServerFault::DropRequest) break;
      Count(read.frame);
      std::optional<transport::wire::Frame> reply;
      if (serialized_) {
        // The lock covers just the handler, so a delayed reply does not hold up other connections.
        std::lock_guard lock(handlerMutex_);
        reply = handler->Handle(read.frame);
      } else {
        reply = handler->Handle(read.frame);
      }
      if (!reply) break;
      transport::Bytes bytes = transport::wire::EncodeFrame(reply->kind, reply->payload);
      // Cases that end in continue skip the normal write below and leave through the loop
      // condition; those that end in break still send the bytes.
      switch (fault) {
        case ServerFault::DropReply:
          open = false;
          continue;
        case ServerFault::CutReplyShort:
          WriteAll(ssl.get(), std::span(bytes).first(bytes.size() / 2));
          open = false;
          continue;
        case ServerFault::GarbleReply:
          bytes[0] = 'X';
          break;
        case ServerFault::WrongVersionReply:
          bytes[4] = transport::wire::kVersion + 1;
          break;
        case ServerFault::OversizedReply: {
          const std::uint32_t length = transport::wire::kMaxPayloadLength + 1;
          // Stores the length big-endian at offsets 8 to 11, with shifts of 24, 16, 8 and 0.
          for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
          WriteAll(ssl.get(), std::span(bytes).first(transport::wire::kHeaderLength));
          open = false;
          continue;
        }
        case ServerFault::DelayReply: {
          const auto end = std::chrono::steady_clock::now() + delay;
          // Waiting in 5 ms steps lets a stopping server cut the delay short.
          while (!Stopping() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
          break;
        }
        case ServerFault::GarbleRecord: {
          // These bytes bypass the SSL object and go straight to the socket, so they reach the
          // client outside any TLS record.
          static constexpr char kNoRecord[] = "these bytes are no TLS record at all";
          (void)!write(fd, kNoRecord, sizeof(kNoRecord));
          open = false;
          continue;
        }
        case ServerFault::CloseAfterReply:
          open = false;
          break;
        case ServerFault::None:
        case ServerFault::DropRequest:
          break;
      }
      if (!WriteAll(ssl.get(), bytes)) break;
    }
  }
  ERR_clear_error();
  handler.reset();
  std::lock_guard lock(mutex_);
  // Taken off the list before close, under the lock, so the destructor cannot shut down a
  // descriptor number the system has since reused. SSL_free does not close a descriptor given
  // through SSL_set_fd, hence the explicit close.
  openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
  ssl.reset();
  close(fd);
}

}  // namespace testsupport
