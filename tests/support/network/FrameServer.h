// A host server for tests: TLS on a free loopback port, each connection on its own thread,
// every request frame answered by a handler (HostFrameHandler serves a simulated host). It can
// be told to strike with a fault at a chosen request: drop it, drop or delay the reply, cut it
// short, garble it, mark it with another version, announce an oversized frame, or write bytes
// that are no TLS record. Handlers run one at a time.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/network/TestCertificate.h"
#include "transport/wire/Frame.h"

namespace testsupport {

enum class ServerFault {
  None,
  DropRequest,        // close without handling the request
  DropReply,          // handle the request, close without replying
  CutReplyShort,      // handle it, send the first half of the reply frame, close
  GarbleReply,        // handle it, send the reply with a broken magic
  WrongVersionReply,  // handle it, send the reply marked with version 2
  OversizedReply,     // handle it, send a header announcing more than the bound, close
  DelayReply,         // handle it, wait `delay` (or until the server stops), then reply
  CloseAfterReply,    // handle it, reply, close
  GarbleRecord,       // handle it, write plain bytes that are no TLS record, close
};

struct FaultPoint {
  transport::wire::FrameKind at = transport::wire::FrameKind::CallRequest;
  std::string program;  // for call requests: only those of this program count, when set
  int occurrence = 1;  // the n-th request of that kind the server sees, counting from 1
  ServerFault fault = ServerFault::None;
  std::chrono::milliseconds delay{0};
};

// What serves the requests of one connection.
class ConnectionHandler {
 public:
  virtual ~ConnectionHandler() = default;
  // The reply to one request, or nothing to close the connection.
  virtual std::optional<transport::wire::Frame> Handle(const transport::wire::Frame& request) = 0;
};

class FrameServer {
 public:
  // Makes the handler of each new connection.
  using HandlerFactory = std::function<std::unique_ptr<ConnectionHandler>()>;

  // Listens on 127.0.0.1 at a free port and serves until destroyed. With `serialized`, the
  // handlers of all connections run one at a time (for a host that serves one thread).
  explicit FrameServer(HandlerFactory handlers, ServerContext context = MakeServerContext(),
                       bool serialized = true);
  ~FrameServer();
  FrameServer(const FrameServer&) = delete;
  FrameServer& operator=(const FrameServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  const std::string& fingerprint() const { return fingerprint_; }

  // The fault to strike with, counted from the requests seen from now on.
  void SetFault(const FaultPoint& point);

  int connectionsAccepted() const { return accepted_.load(); }
  // How many requests of the kind the handler has been given.
  int handled(transport::wire::FrameKind kind) const;
  // How many calls of the program ("QSYS/QZLSRMS") the handler has been given.
  int handledCalls(const std::string& program) const;

 private:
  struct Connection;
  void AcceptLoop();
  void Serve(int fd);
  void Count(const transport::wire::Frame& request);
  // The fault for this request, if it is the chosen one.
  ServerFault FaultFor(const transport::wire::Frame& request, std::chrono::milliseconds* delay);
  bool Stopping() const { return stopping_.load(); }

  HandlerFactory handlers_;
  ServerContext context_;
  bool serialized_;
  std::mutex handlerMutex_;
  std::string fingerprint_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> accepted_{0};
  mutable std::mutex mutex_;  // the fault, the counts and the open connections
  std::optional<FaultPoint> fault_;
  std::vector<int> seen_ = std::vector<int>(8, 0);
  std::vector<int> handled_ = std::vector<int>(8, 0);
  std::map<std::string, int> handledCalls_;
  std::vector<int> openFds_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace testsupport
