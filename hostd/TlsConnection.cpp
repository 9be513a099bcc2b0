/*
 * Runs one client's TLS session over a blocking socket whose time-outs bound each wait. Handshake
 * must succeed before the other calls are of use; after it the server alternates WaitForClient
 * with Read and Write. Errors pass through FailureText, which words them and also clears usable_,
 * so the destructor knows whether a closing message may still be sent.
 */
#include "hostd/TlsConnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace hostd {
namespace {

void SetTimeout(int fd, int option, std::chrono::seconds timeout) {
  timeval value{};
  value.tv_sec = static_cast<time_t>(timeout.count());
  ::setsockopt(fd, SOL_SOCKET, option, &value, sizeof value);
}

}  // namespace

TlsConnection::TlsConnection(SSL_CTX& context, FileDescriptor socket, std::chrono::seconds transferTimeout)
    : socket_(std::move(socket)), ssl_(SSL_new(&context)), transferTimeout_(transferTimeout) {
  // With these set, a blocked receive or send gives up with EAGAIN, which FailureText reports as a
  // silent client.
  SetTimeout(socket_.get(), SO_RCVTIMEO, transferTimeout_);
  SetTimeout(socket_.get(), SO_SNDTIMEO, transferTimeout_);
  // SSL_set_fd leaves ownership of the descriptor with socket_. That member is declared before
  // ssl_, so it is destroyed after it and the socket outlives the TLS state.
  if (ssl_) SSL_set_fd(ssl_.get(), socket_.get());
}

TlsConnection::~TlsConnection() {
  // One close_notify, not waiting for the peer's: the socket closes right after.
  if (usable_) SSL_shutdown(ssl_.get());
}

bool TlsConnection::Handshake(std::string* error) {
  if (!ssl_) {
    *error = "TLS could not be started: " + TakeOpenSslError();
    return false;
  }
  int result = SSL_accept(ssl_.get());
  if (result != 1) {
    *error = "TLS handshake failed: " + FailureText(result);
    return false;
  }
  usable_ = true;
  return true;
}

std::string TlsConnection::Protocol() const {
  return std::string(SSL_get_version(ssl_.get())) + " " + SSL_get_cipher_name(ssl_.get());
}

TlsConnection::Waited TlsConnection::WaitForClient(const StopFlag& stop, std::chrono::milliseconds idle) {
  // Bytes already decrypted inside OpenSSL do not make the socket readable, so poll alone could
  // wait for a request that has arrived.
  if (SSL_pending(ssl_.get()) > 0) return Waited::Bytes;
  pollfd waits[2] = {{socket_.get(), POLLIN, 0}, {stop.fd(), POLLIN, 0}};
  int result = 0;
  do {
    result = ::poll(waits, 2, static_cast<int>(idle.count()));
  } while (result < 0 && errno == EINTR);
  if (result == 0) return Waited::Idle;
  // When both are ready the client wins, so a request that is already here is read before the stop
  // is noticed.
  if (result > 0 && (waits[1].revents & POLLIN) != 0 && (waits[0].revents & POLLIN) == 0) {
    return Waited::Stopped;
  }
  // Readable, hung up or a poll failure: the read that follows tells which.
  return Waited::Bytes;
}

transport::wire::SourceRead TlsConnection::Read(std::span<std::uint8_t> buffer) {
  std::size_t count = 0;
  int result = SSL_read_ex(ssl_.get(), buffer.data(), buffer.size(), &count);
  if (result == 1) return {count, std::nullopt};
  // The client's orderly end is no bytes and no error. usable_ stays true, so the destructor still
  // answers with its own close_notify.
  if (SSL_get_error(ssl_.get(), result) == SSL_ERROR_ZERO_RETURN) return {0, std::nullopt};
  return {0, FailureText(result)};
}

bool TlsConnection::Write(std::span<const std::uint8_t> bytes, std::string* error) {
  // Each round drops what was sent, and an empty span succeeds without calling OpenSSL.
  while (!bytes.empty()) {
    std::size_t written = 0;
    int result = SSL_write_ex(ssl_.get(), bytes.data(), bytes.size(), &written);
    if (result != 1) {
      *error = FailureText(result);
      return false;
    }
    bytes = bytes.subspan(written);
  }
  return true;
}

std::string TlsConnection::FailureText(int result) {
  // Asked first, because SSL_get_error judges the latest call by this thread's error queue, which
  // TakeOpenSslError clears. SSL_shutdown must not follow a fatal error, hence the flag.
  int kind = SSL_get_error(ssl_.get(), result);
  usable_ = false;
  if (kind == SSL_ERROR_SYSCALL || kind == SSL_ERROR_WANT_READ || kind == SSL_ERROR_WANT_WRITE) {
    int code = errno;
    if (code == EAGAIN || code == EWOULDBLOCK) {
      return "the client sent or took nothing for " + std::to_string(transferTimeout_.count()) + " seconds";
    }
    if (code == 0) return "the client closed the connection";
    return std::system_category().message(code);
  }
  if (kind == SSL_ERROR_ZERO_RETURN) return "the client closed the connection";
  return TakeOpenSslError();
}

}  // namespace hostd
