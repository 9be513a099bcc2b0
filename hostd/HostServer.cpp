/*
 * Sets up the identity, database and listening socket in the constructor, then runs one loop that
 * polls the listener and a signal descriptor together. Each accepted socket moves into a thread
 * that owns its ClientSession, while Connections counts the running sessions and joins their
 * threads. All sessions share one ServerShared, which has to outlive them. Shutdown therefore
 * raises the stop flag first and joins every thread before the members are destroyed.
 */
#include "hostd/HostServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <list>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "hostd/ClientSession.h"
#include "hostd/ServerIdentity.h"
#include "hostd/TlsServerContext.h"
#include "simhost/SimulatedHost.h"

namespace hostd {
namespace {

// Reads errno, so it has to be called before anything else can overwrite the value.
[[noreturn]] void SystemFailure(const std::string& what) {
  throw std::system_error(errno, std::system_category(), what);
}

// The descriptor is owned from the start, so a throw from a later step closes the socket.
FileDescriptor Listen(const ListenAddress& address) {
  FileDescriptor listener(::socket(address.socketAddress.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!listener.valid()) SystemFailure("socket");
  // Lets a restarted server bind its port while connections of the previous run are still in
  // TIME_WAIT.
  int one = 1;
  ::setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address.socketAddress), address.length) != 0) {
    SystemFailure("cannot listen on " + address.text);
  }
  if (::listen(listener.get(), SOMAXCONN) != 0) SystemFailure("cannot listen on " + address.text);
  return listener;
}

// A signalfd only receives signals that are blocked; an unblocked SIGTERM would take its default
// action and kill the process before Serve could read it.
FileDescriptor StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  FileDescriptor fd(::signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK));
  if (!fd.valid()) SystemFailure("signalfd");
  return fd;
}

// Asks the socket rather than the settings, because port 0 makes the system choose the port and
// only the socket knows which one it got.
std::string BoundAddress(int listener) {
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
  return FormatSocketAddress(bound);
}

}  // namespace

// The threads serving connections. Each marks itself finished; finished ones are joined on
// the next accept and all of them at the end.
class HostServer::Connections {
 public:
  // Counts sessions still running, not finished threads that wait to be joined.
  std::size_t open() const { return open_.load(); }

  // Throws std::system_error when the system gives no thread; the connection is dropped then.
  void Start(ServerShared& shared, FileDescriptor socket, std::string address, std::string host, int number) {
    // Has to come before the lock below: JoinFinished takes the same mutex, which is not
    // recursive.
    JoinFinished();
    // Shared by the thread and its list entry, so the flag lives as long as either needs it.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex_);
    // Counted before the thread exists. A very short session could otherwise subtract first and
    // wrap the unsigned count around.
    open_ += 1;
    try {
      threads_.push_back(Thread{std::thread([this, &shared, finished, number, socket = std::move(socket),
                                             address = std::move(address), host = std::move(host)]() mutable {
                                  ClientSession(shared, std::move(socket), std::move(address), std::move(host), number).Run();
                                  open_ -= 1;
                                  // Set last, so a join that follows it waits only for the thread
                                  // to return.
                                  finished->store(true);
                                }),
                                finished});
    } catch (...) {
      open_ -= 1;
      throw;
    }
  }

  // Session threads do not take mutex_, so they can finish while it is held here. A second call
  // finds an empty list and does nothing.
  void JoinAll() {
    std::lock_guard lock(mutex_);
    for (Thread& thread : threads_) thread.thread.join();
    threads_.clear();
  }

 private:
  struct Thread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  // Joins only threads that have set their flag, so a new connection does not wait for a session
  // in progress.
  void JoinFinished() {
    std::lock_guard lock(mutex_);
    for (auto it = threads_.begin(); it != threads_.end();) {
      if (!it->finished->load()) {
        ++it;
        continue;
      }
      it->thread.join();
      it = threads_.erase(it);
    }
  }

  std::mutex mutex_;
  std::list<Thread> threads_;
  std::atomic<std::size_t> open_{0};
};

// The order counts: ServerShared refers to the TLS context, so that is made first, and listening
// starts only after the database has proved usable.
HostServer::HostServer(ServerSettings settings, ServerLog& log)
    : settings_(std::move(settings)), log_(log), connections_(std::make_unique<Connections>()) {
  ServerIdentity identity = LoadOrMakeIdentity(settings_.stateFolder);
  tls_ = MakeTlsServerContext(identity);
  shared_ = std::make_unique<ServerShared>(
      ServerShared{*tls_, settings_.database, throttle_, log_, stop_, passwordChecks_, settings_.holdCalls});
  // Opening the host once up front creates and seeds a new database before any client comes,
  // and refuses an unusable one at start rather than at the first connection.
  simhost::SimulatedHost check(settings_.database);
  listener_ = Listen(settings_.address);
  signals_ = StopSignals();
  log_.Line(std::string(identity.madeNow ? "made a new key and certificate in " : "key and certificate from ") +
            settings_.stateFolder.string());
  log_.Line("certificate SHA-256 fingerprint " + identity.fingerprint);
  log_.Line("serving " + settings_.database.string() + ", listening on " + BoundAddress(listener_.get()));
}

// Covers a Serve that threw or was not called; after a normal Serve there is nothing left to join.
HostServer::~HostServer() {
  stop_.Raise();
  connections_->JoinAll();
}

void HostServer::Serve() {
  pollfd waits[2] = {{listener_.get(), POLLIN, 0}, {signals_.get(), POLLIN, 0}};
  while (true) {
    if (::poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      SystemFailure("poll");
    }
    // Looked at before the listener, so when a signal and a client arrive together the server
    // stops without accepting.
    if ((waits[1].revents & POLLIN) != 0) {
      signalfd_siginfo signal{};
      [[maybe_unused]] ssize_t got = ::read(signals_.get(), &signal, sizeof signal);
      log_.Line(std::string("stopping on ") + (signal.ssi_signo == SIGINT ? "SIGINT" : "SIGTERM") + ", " +
                std::to_string(connections_->open()) + " connections open");
      break;
    }
    if ((waits[0].revents & POLLIN) != 0) Accept();
  }
  // New clients are shut out first, then the flag wakes sessions waiting for a request, and only
  // then are they joined. Joining before raising the flag would wait on silent clients until their
  // timeouts.
  listener_.Close();
  stop_.Raise();
  connections_->JoinAll();
  log_.Line("stopped");
}

void HostServer::Accept() {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  FileDescriptor socket(::accept4(listener_.get(), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC));
  if (!socket.valid()) {
    // A client that gave up before it was accepted, or a passing shortage of descriptors,
    // which a short pause lets the ending connections give back.
    int code = errno;
    log_.Line("accept failed: " + std::system_category().message(code));
    // The client stays in the queue, so without the pause poll would report the listener ready
    // again at once and the loop would spin.
    if (code == EMFILE || code == ENFILE) stop_.WaitFor(std::chrono::milliseconds(100));
    return;
  }
  // Replies go out whole as soon as they are written: waiting to fill a segment would hold each
  // reply back behind the client's acknowledgement.
  const int noDelay = 1;
  ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  // Counts refused connections too, so each log line has a number of its own.
  int number = ++accepted_;
  std::string address = FormatSocketAddress(peer);
  // With a limit of 128, a client is served while 127 are open and closed while 128 are. Only this
  // thread starts sessions, so the count cannot rise between this check and Start.
  if (connections_->open() >= settings_.maxConnections) {
    log_.Line("connection " + std::to_string(number) + ": from " + address + " closed: " +
              std::to_string(settings_.maxConnections) + " connections are open already");
    return;
  }
  try {
    // The address is copied, not moved, because the catch below still needs it.
    connections_->Start(*shared_, std::move(socket), address, FormatHost(peer), number);
  } catch (const std::system_error& failure) {
    log_.Line("connection " + std::to_string(number) + ": from " + address + " closed: " + failure.what());
  }
}

}  // namespace hostd
