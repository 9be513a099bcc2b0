/*
 * Talks to the server over TLS on the loopback address, as a client that can also misbehave. The
 * constructor connects and finishes the handshake or throws. SignOn, Describe and Call each send
 * one request frame and wait for one reply, which Expect checks and decodes; the server wants the
 * sign-on first. Receive hands the client itself to ReadFrame, which draws its bytes through Read.
 * SendRaw and CutOff go around the framing and the orderly close.
 */
#include "tests/hostd/WireClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <stdexcept>

#include "transport/wire/Frame.h"

namespace hostdtest {
namespace {

using transport::wire::FrameKind;

constexpr int kReadTimeoutSeconds = 60;

// Reports the oldest error in OpenSSL's queue and empties the rest, so a later failure is not
// blamed on this one.
std::runtime_error Failure(const std::string& what) {
  char text[256] = "no OpenSSL error";
  if (unsigned long code = ERR_get_error(); code != 0) ERR_error_string_n(code, text, sizeof text);
  ERR_clear_error();
  return std::runtime_error(what + ": " + text);
}

// T follows from the decoder passed in. A closed connection, a frame of another kind and an
// undecodable payload all throw std::runtime_error, each with its own text.
template <typename T>
T Expect(transport::wire::FrameRead read, FrameKind kind, transport::wire::Decoded<T> (*decode)(std::span<const std::uint8_t>)) {
  if (!read.ok()) throw std::runtime_error("no reply frame: " + read.detail);
  if (read.frame.kind != kind) throw std::runtime_error(std::string("a ") + FrameKindName(read.frame.kind) + " came back");
  auto decoded = decode(read.frame.payload);
  if (!decoded.ok()) throw std::runtime_error(decoded.error);
  return std::move(*decoded.value);
}

}  // namespace

// The pointer leads to the member socketFd_, so the descriptor is closed and nothing is deleted.
void WireClient::CloseSocket::operator()(int* socket) const { ::close(*socket); }

WireClient::WireClient(int port, TlsLimits limits) : context_(SSL_CTX_new(TLS_client_method())) {
  // Writing to a connection the server has closed must fail the write, not end the test run.
  ::signal(SIGPIPE, SIG_IGN);
  if (!context_) throw Failure("SSL_CTX_new");
  SSL_CTX* context = context_.get();
  // OpenSSL's usual security level can stop the client itself from offering TLS 1.1; at level 0 a
  // failed handshake is the server's refusal.
  if (limits.minVersion < TLS1_2_VERSION) SSL_CTX_set_security_level(context, 0);
  SSL_CTX_set_min_proto_version(context, limits.minVersion);
  SSL_CTX_set_max_proto_version(context, limits.maxVersion);
  // This list governs TLS 1.2 and older; TLS 1.3 suites are set by another call.
  if (limits.tls12Suites != nullptr && SSL_CTX_set_cipher_list(context, limits.tls12Suites) != 1) {
    throw Failure("cipher list");
  }
  socketFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd_ < 0) throw std::runtime_error("no socket");
  // From here the descriptor is closed even when a later step of the constructor throws.
  socket_.reset(&socketFd_);
  timeval timeout{kReadTimeoutSeconds, 0};
  ::setsockopt(socketFd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(socketFd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socketFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot connect to port " + std::to_string(port));
  }
  ssl_.reset(SSL_new(context));
  SSL_set_fd(ssl_.get(), socketFd_);
  if (SSL_connect(ssl_.get()) != 1) throw Failure("TLS handshake");
}

WireClient::~WireClient() {
  // ssl_ is null after CutOff, which must not send the closing alert.
  if (ssl_) SSL_shutdown(ssl_.get());
}

std::string WireClient::Protocol() const { return SSL_get_version(ssl_.get()); }

std::string WireClient::Cipher() const { return SSL_get_cipher_name(ssl_.get()); }

std::string WireClient::PeerFingerprint() const {
  // The get1 form gives a reference of its own, hence the X509_free below.
  X509* certificate = SSL_get1_peer_certificate(ssl_.get());
  if (certificate == nullptr) return "";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  X509_digest(certificate, EVP_sha256(), digest, &length);
  X509_free(certificate);
  std::string text;
  char hex[4];
  for (unsigned int i = 0; i < length; ++i) {
    // Four characters hold the longest piece, a colon, two digits and the ending null. The bytes
    // 0A FF become "0A:FF".
    std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : ":%02X", digest[i]);
    text += hex;
  }
  return text;
}

void WireClient::SendRaw(std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  if (SSL_write_ex(ssl_.get(), bytes.data(), bytes.size(), &written) != 1) throw Failure("write");
}

void WireClient::Send(FrameKind kind, const transport::Bytes& payload) {
  SendRaw(transport::wire::EncodeFrame(kind, payload));
}

transport::wire::FrameRead WireClient::Receive() { return transport::wire::ReadFrame(*this); }

transport::wire::SourceRead WireClient::Read(std::span<std::uint8_t> buffer) {
  std::size_t count = 0;
  if (SSL_read_ex(ssl_.get(), buffer.data(), buffer.size(), &count) == 1) return {count, std::nullopt};
  // SSL_get_error looks at the error queue, so it must come before the queue is cleared.
  int kind = SSL_get_error(ssl_.get(), 0);
  ERR_clear_error();
  // An orderly close, a reset and a broken TLS stream all read as the end of the data, zero bytes
  // without an error. A read that times out is a different kind and comes back as "read failed".
  if (kind == SSL_ERROR_ZERO_RETURN || kind == SSL_ERROR_SYSCALL || kind == SSL_ERROR_SSL) return {0, std::nullopt};
  return {0, "read failed (" + std::to_string(kind) + ")"};
}

transport::wire::SignOnReply WireClient::SignOn(const std::string& user, const std::string& password) {
  Send(FrameKind::SignOnRequest, transport::wire::EncodeSignOnRequest({user, password}));
  return Expect(Receive(), FrameKind::SignOnReply, &transport::wire::DecodeSignOnReply);
}

transport::SystemDescription WireClient::Describe(const std::string& system) {
  Send(FrameKind::DescribeRequest, transport::wire::EncodeDescribeRequest({system}));
  return Expect(Receive(), FrameKind::DescribeReply, &transport::wire::DecodeDescribeReply);
}

transport::CallReply WireClient::Call(const transport::CallRequest& request) {
  Send(FrameKind::CallRequest, transport::wire::EncodeCallRequest(request));
  return Expect(Receive(), FrameKind::CallReply, &transport::wire::DecodeCallReply);
}

void WireClient::CutOff() {
  // Freed without SSL_shutdown, so the server gets no closing alert.
  ssl_.reset();
  // A reset rather than an orderly close, as when the client's process is killed.
  linger abort{1, 0};
  ::setsockopt(socketFd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  // Closing sends the reset, so the linger option has to be set before it. No other call may use
  // the connection afterwards.
  socket_.reset();
}

}  // namespace hostdtest
