/*
 * Makes a TLS connection over a non-blocking TCP socket with OpenSSL and moves bytes over it,
 * holding each step that polls to the caller's deadline. Open resolves the host, tries its
 * addresses in turn, shakes hands and takes the fingerprint of the server's certificate, which the
 * caller must compare with the pin before trusting the connection. Handshake, reads and writes
 * share one pattern: try the OpenSSL call, let AwaitProgress wait or name the fault, then try
 * again. They also share the thread's OpenSSL error queue and errno, which must hold nothing stale
 * before a call if its failure is to be read correctly.
 */
#include "transport/network/TlsConnection.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "transport/network/HandshakeFault.h"
#include "transport/wire/FingerprintText.h"

namespace transport::network {
namespace {

// The TLS 1.2 suites accepted: ephemeral key exchange and authenticated encryption only.
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305:"
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256";

struct SslContextFree {
  void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SslFree {
  void operator()(SSL* ssl) const { SSL_free(ssl); }
};
struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct AddressInfoFree {
  void operator()(addrinfo* info) const { freeaddrinfo(info); }
};

// A socket file descriptor, closed on every exit.
class Socket {
 public:
  Socket() = default;
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  // Leaves -1 behind, so that the descriptor is not closed twice.
  Socket(Socket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  // Swapping hands the old descriptor to the other object, whose destructor closes it.
  Socket& operator=(Socket&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }

 private:
  int fd_ = -1;
};

// OpenSSL writes to the socket with write(), which raises SIGPIPE on a connection the server
// closed; a lost connection must become a fault, not end the console.
void IgnoreBrokenPipes() {
  // Signal dispositions belong to the whole process, so setting it once serves every connection.
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// Empties the thread's error queue, oldest entry first, and joins the entries with "; ". A second
// call straight after would find nothing more to report.
std::string TlsErrorText() {
  std::string text;
  while (unsigned long code = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof(buffer));
    if (!text.empty()) text += "; ";
    text += buffer;
  }
  return text.empty() ? "no further reason" : text;
}

// Waits until the socket is ready for `events` or the deadline passes; false on the time-out.
bool WaitFor(int fd, short events, const Deadline& deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    // The time left is asked for on each turn, because a signal can interrupt poll and send the
    // loop round again.
    const int ready = poll(&entry, 1, deadline.PollMilliseconds());
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return true;  // let the next call on the socket say what is wrong
  }
}

// Connects a non-blocking socket to one address; a fault when it does not connect in time.
std::optional<Socket> ConnectOne(const addrinfo& address, const Deadline& deadline, Fault* fault) {
  Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                         address.ai_protocol));
  if (socket.get() < 0) {
    *fault = {FaultKind::Refused, std::strerror(errno)};
    return std::nullopt;
  }
  if (connect(socket.get(), address.ai_addr, address.ai_addrlen) == 0) return socket;
  // On a non-blocking socket EINPROGRESS means that connecting has begun; other errors end the
  // attempt at this address.
  if (errno != EINPROGRESS) {
    *fault = {errno == ECONNREFUSED ? FaultKind::Refused : FaultKind::Lost, std::strerror(errno)};
    return std::nullopt;
  }
  if (!WaitFor(socket.get(), POLLOUT, deadline)) {
    *fault = {FaultKind::ConnectTimedOut, "no answer to the connection request"};
    return std::nullopt;
  }
  // A socket becomes writable when connecting fails as well as when it succeeds, so the outcome
  // has to be fetched with SO_ERROR; 0 means connected.
  int error = 0;
  socklen_t length = sizeof(error);
  if (getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
  if (error != 0) {
    *fault = {error == ECONNREFUSED ? FaultKind::Refused : FaultKind::Lost, std::strerror(error)};
    return std::nullopt;
  }
  return socket;
}

// Requests go out whole as soon as they are written: waiting to fill a segment would only
// hold back the last piece of a frame.
void SendAtOnce(const Socket& socket) {
  const int on = 1;
  setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

std::optional<Socket> ConnectSocket(const Endpoint& endpoint, const Deadline& deadline,
                                    Fault* fault) {
  // Both IPv4 and IPv6 addresses are wanted; naming the stream type keeps the same address from
  // coming back once per socket type.
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(endpoint.port);
  if (int error = getaddrinfo(endpoint.host.c_str(), port.c_str(), &hints, &found); error != 0) {
    *fault = {FaultKind::NoAddress, gai_strerror(error)};
    return std::nullopt;
  }
  std::unique_ptr<addrinfo, AddressInfoFree> addresses(found);
  for (const addrinfo* address = addresses.get(); address != nullptr; address = address->ai_next) {
    if (std::optional<Socket> socket = ConnectOne(*address, deadline, fault)) {
      SendAtOnce(*socket);
      return socket;
    }
    // All addresses share one deadline, so after a time-out there is no time for the next. A
    // refused address does not stop the loop, and *fault ends up describing the last address
    // tried: refused then timed out reports the time-out.
    if (fault->kind == FaultKind::ConnectTimedOut) break;
  }
  return std::nullopt;
}

// The suite list governs TLS 1.2; OpenSSL configures the suites of TLS 1.3 separately, and these
// keep their defaults. No maximum version is set, so TLS 1.3 is used when both sides have it.
std::unique_ptr<SSL_CTX, SslContextFree> MakeContext(Fault* fault) {
  std::unique_ptr<SSL_CTX, SslContextFree> context(SSL_CTX_new(TLS_client_method()));
  if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
      SSL_CTX_set_cipher_list(context.get(), kTls12Suites) != 1) {
    *fault = {FaultKind::TlsFailed, "cannot set up TLS: " + TlsErrorText()};
    return nullptr;
  }
  // Trust comes from the pinned fingerprint, checked after the handshake.
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  return context;
}

// Hashes the DER encoding and formats it with the same function as the Windows connection, so a
// certificate has the same fingerprint on both. Empty when the digest fails.
std::string Sha256Fingerprint(X509* certificate) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (X509_digest(certificate, EVP_sha256(), digest, &length) != 1) return {};
  return wire::FingerprintText(std::span<const std::uint8_t>(digest, length));
}

}  // namespace

// Members are destroyed in reverse order: the SSL object goes first, then its context, and the
// socket closes last, after OpenSSL has stopped using the descriptor.
struct TlsConnection::Tls {
  Socket socket;
  std::unique_ptr<SSL_CTX, SslContextFree> context;
  std::unique_ptr<SSL, SslFree> ssl;

  // Waits as the last TLS call asked; false with *fault set when it may not go on.
  bool AwaitProgress(int result, const Deadline& deadline, FaultKind timeout, Fault* fault) {
    // Must come straight after the failed call, since SSL_get_error also looks at the error queue.
    // The wait follows what OpenSSL asks for and not the direction of the call: a write may have
    // to wait for incoming data.
    const int error = SSL_get_error(ssl.get(), result);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
      if (WaitFor(socket.get(), error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) {
        return true;
      }
      *fault = {timeout, ""};
      return false;
    }
    if (error == SSL_ERROR_ZERO_RETURN) {
      *fault = {FaultKind::Lost, "the server closed the connection"};
    } else if (error == SSL_ERROR_SYSCALL) {
      *fault = {FaultKind::Lost, errno != 0 ? std::strerror(errno) : "the connection ended"};
    } else if (ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING) {
      *fault = {FaultKind::Lost, "the connection ended without TLS's closing message"};
    } else {
      // Records that fail their checks: the bytes were changed on the way.
      *fault = {FaultKind::Garbled, TlsErrorText()};
    }
    // Leftover entries would make SSL_get_error misjudge the next call on this thread, even one on
    // another connection.
    ERR_clear_error();
    return false;
  }
};

TlsConnection::TlsConnection(std::unique_ptr<Tls> tls) : tls_(std::move(tls)) {}

// SSL_shutdown is called once and its result ignored, so the closing message is attempted without
// waiting for the server's answer.
TlsConnection::~TlsConnection() {
  // A courtesy to the server; a connection that broke gets no farewell.
  if (tls_->ssl && (SSL_get_shutdown(tls_->ssl.get()) & SSL_RECEIVED_SHUTDOWN) == 0) {
    SSL_shutdown(tls_->ssl.get());
  }
  ERR_clear_error();
}

std::unique_ptr<TlsConnection> TlsConnection::Open(const Endpoint& endpoint,
                                                   const Deadline& deadline, Fault* fault) {
  IgnoreBrokenPipes();
  // Errors left by earlier OpenSSL use on this thread must not be taken for this handshake's.
  ERR_clear_error();
  auto tls = std::make_unique<Tls>();
  std::optional<Socket> socket = ConnectSocket(endpoint, deadline, fault);
  if (!socket) return nullptr;
  tls->socket = std::move(*socket);
  tls->context = MakeContext(fault);
  if (!tls->context) return nullptr;
  tls->ssl.reset(SSL_new(tls->context.get()));
  if (!tls->ssl || SSL_set_fd(tls->ssl.get(), tls->socket.get()) != 1) {
    *fault = {FaultKind::TlsFailed, "cannot set up TLS: " + TlsErrorText()};
    return nullptr;
  }
  for (;;) {
    // AwaitProgress takes an errno of 0 to mean that the connection ended without a system error,
    // so an old value must not survive into the call.
    errno = 0;
    const int result = SSL_connect(tls->ssl.get());
    if (result == 1) break;
    if (!tls->AwaitProgress(result, deadline, FaultKind::ConnectTimedOut, fault)) {
      MakeHandshakeFault(fault);
      return nullptr;
    }
  }
  // The get1 call returns a reference of its own, which the pointer gives back. A missing
  // certificate and a failed digest both lead to an empty fingerprint and end the attempt, as
  // there would be nothing to compare with the pin.
  std::unique_ptr<X509, X509Free> certificate(SSL_get1_peer_certificate(tls->ssl.get()));
  std::string fingerprint = certificate ? Sha256Fingerprint(certificate.get()) : std::string();
  if (fingerprint.empty()) {
    *fault = {FaultKind::TlsFailed, "the server showed no certificate"};
    return nullptr;
  }
  std::unique_ptr<TlsConnection> connection(new TlsConnection(std::move(tls)));
  connection->fingerprint_ = std::move(fingerprint);
  return connection;
}

std::string TlsConnection::Protocol() const { return SSL_get_version(tls_->ssl.get()); }

// Asks without waiting: nothing to read means still open. Otherwise a peek lets OpenSSL work
// through what arrived, and wanting more input means it held no application data. Data that nobody
// asked for counts as not open, like a close or an error, because it would be mistaken for the
// next reply.
bool TlsConnection::StillOpen() {
  pollfd entry{tls_->socket.get(), POLLIN, 0};
  if (poll(&entry, 1, 0) == 0) return true;
  // Readable may only mean session tickets the server sent after the handshake.
  std::uint8_t byte = 0;
  std::size_t peeked = 0;
  const int result = SSL_peek_ex(tls_->ssl.get(), &byte, 1, &peeked);
  const bool open = result != 1 && SSL_get_error(tls_->ssl.get(), result) == SSL_ERROR_WANT_READ;
  ERR_clear_error();
  return open;
}

bool TlsConnection::WriteAll(std::span<const std::uint8_t> bytes, const Deadline& deadline,
                             Fault* fault) {
  // Empty input returns true without calling OpenSSL. The span moves on only after a success, so a
  // repeated call passes the same pointer and size, as OpenSSL requires of a retried write.
  while (!bytes.empty()) {
    std::size_t written = 0;
    errno = 0;
    const int result = SSL_write_ex(tls_->ssl.get(), bytes.data(), bytes.size(), &written);
    if (result == 1) {
      bytes = bytes.subspan(written);
      continue;
    }
    if (!tls_->AwaitProgress(result, deadline, FaultKind::ReplyTimedOut, fault)) return false;
  }
  return true;
}

// Gives the number of bytes read, 0 when the server closed TLS properly, and nothing with *fault
// set on a time-out or failure. The 0 leaves *fault untouched, so the caller must decide whether
// the end came too early.
std::optional<std::size_t> TlsConnection::ReadSome(std::span<std::uint8_t> buffer,
                                                   const Deadline& deadline, Fault* fault) {
  for (;;) {
    std::size_t read = 0;
    errno = 0;
    const int result = SSL_read_ex(tls_->ssl.get(), buffer.data(), buffer.size(), &read);
    if (result == 1) return read;
    // Tested before AwaitProgress, which would turn the same proper close into a Lost fault, as it
    // does for handshakes and writes.
    if (SSL_get_error(tls_->ssl.get(), result) == SSL_ERROR_ZERO_RETURN) return 0;
    if (!tls_->AwaitProgress(result, deadline, FaultKind::ReplyTimedOut, fault)) return std::nullopt;
  }
}

}  // namespace transport::network
