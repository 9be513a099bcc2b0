// The Windows twin of TlsConnection.cpp: Schannel through SSPI for TLS over a Winsock socket.
// Schannel validates nothing here (the server's certificate is self-signed): trust comes from
// the pinned fingerprint, which the caller checks against PeerFingerprint.
#include "transport/network/TlsConnection.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <vector>

#include "transport/network/HandshakeFault.h"
#include "transport/network/NegotiatedSuite.h"
#include "transport/network/SchannelHandlesWindows.h"
#include "transport/network/WinsockSocketWindows.h"

namespace transport::network {
namespace {

using windows::Credentials;
using windows::Direction;
using windows::OutputTokens;
using windows::SecurityContext;
using windows::SecurityStatusText;
using windows::Socket;
using windows::SystemErrorText;
using windows::WaitFor;

// Both flavours of each version, since a system may report either in the connection info.
constexpr DWORD kTls13 = SP_PROT_TLS1_3_CLIENT | SP_PROT_TLS1_3_SERVER;
constexpr DWORD kTls12 = SP_PROT_TLS1_2_CLIENT | SP_PROT_TLS1_2_SERVER;

constexpr ULONG kContextFlags = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT |
                                ISC_REQ_CONFIDENTIALITY | ISC_REQ_EXTENDED_ERROR |
                                ISC_REQ_ALLOCATE_MEMORY | ISC_REQ_STREAM;

// What one read of the socket takes at most: a little more than one whole TLS record.
constexpr std::size_t kReceiveChunk = 17 * 1024;

const char* ProtocolName(DWORD protocol) {
  if ((protocol & kTls13) != 0) return "TLSv1.3";
  if ((protocol & kTls12) != 0) return "TLSv1.2";
  return nullptr;
}

// The suite's standard name from the cipher info, empty where the system does not give it.
std::string SuiteName(CtxtHandle* context) {
  SecPkgContext_CipherInfo cipher{};
  if (QueryContextAttributesW(context, SECPKG_ATTR_CIPHER_INFO, &cipher) != SEC_E_OK) return {};
  const std::size_t length = wcsnlen(cipher.szCipherSuite, std::size(cipher.szCipherSuite));
  return windows::Utf8(cipher.szCipherSuite, static_cast<int>(length));
}

// Why a TLS 1.2 suite the handshake agreed on is not taken, for a system that let one through
// all the same; nothing when it is. Every TLS 1.3 suite is forward-secret and authenticated.
std::optional<std::string> RefusedTls12Suite(CtxtHandle* context,
                                             const SecPkgContext_ConnectionInfo& info) {
  if ((info.dwProtocol & kTls13) != 0) return std::nullopt;
  return RefusedSuite(NegotiatedSuite{SuiteName(context), info.aiExch == CALG_ECDH_EPHEM,
                                      static_cast<unsigned>(info.dwHashStrength)});
}

// Whether the bytes can begin a TLS record: a known content type, then major version 3. Schannel
// would wait for the whole of a "record" whose length it read from bytes that are none.
bool StartsLikeARecord(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t kChangeCipherSpec = 20;
  constexpr std::uint8_t kApplicationData = 23;
  if (bytes[0] < kChangeCipherSpec || bytes[0] > kApplicationData) return false;
  return bytes.size() < 2 || bytes[1] == 3;
}

// What one decryption step gave.
enum class Decrypted {
  Record,       // a record was taken (its plaintext, if any, is waiting)
  NeedMore,     // the next record has not come whole yet
  Closed,       // the server said it closes the connection
  Renegotiate,  // the server sent handshake messages to process
  Failed,       // the record failed its checks
};

// What one read of the socket that does not wait gave.
enum class Arrival { Bytes, Nothing, Ended, Broken };

}  // namespace

struct TlsConnection::Tls {
  Socket socket;
  Credentials credentials;
  SecurityContext context;
  std::wstring serverName;
  SecPkgContext_StreamSizes sizes{};
  std::string protocol;
  std::vector<std::uint8_t> received;   // bytes from the server not yet decrypted
  std::vector<std::uint8_t> plaintext;  // decrypted, not yet read
  std::array<std::uint8_t, kReceiveChunk> chunk{};  // one read of the socket, reused
  std::vector<std::uint8_t> outgoing;  // the record being encrypted; grows to the largest, reused
  std::size_t plaintextRead = 0;
  bool peerClosed = false;
  bool broken = false;

  // Reads what has arrived, without waiting.
  Arrival ReceiveNow(Fault* fault) {
    const int got =
        recv(socket.get(), reinterpret_cast<char*>(chunk.data()), static_cast<int>(chunk.size()), 0);
    if (got > 0) {
      received.insert(received.end(), chunk.begin(), chunk.begin() + got);
      return Arrival::Bytes;
    }
    const int error = got < 0 ? WSAGetLastError() : 0;
    if (got < 0 && (error == WSAEWOULDBLOCK || error == WSAEINTR)) return Arrival::Nothing;
    broken = true;
    if (got == 0) {
      *fault = {FaultKind::Lost, "the connection ended without TLS's closing message"};
      return Arrival::Ended;
    }
    *fault = {FaultKind::Lost, SystemErrorText(error)};
    return Arrival::Broken;
  }

  // Reads at least one more byte before the deadline; false with *fault set when it cannot.
  bool ReceiveMore(const Deadline& deadline, FaultKind timeout, Fault* fault) {
    for (;;) {
      switch (ReceiveNow(fault)) {
        case Arrival::Bytes:
          return true;
        case Arrival::Ended:
        case Arrival::Broken:
          return false;
        case Arrival::Nothing:
          if (!WaitFor(socket.get(), Direction::Read, deadline)) {
            *fault = {timeout, ""};
            return false;
          }
      }
    }
  }

  bool SendAll(std::span<const std::uint8_t> bytes, const Deadline& deadline, FaultKind timeout,
               Fault* fault) {
    while (!bytes.empty()) {
      const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
      const int sent = send(socket.get(), reinterpret_cast<const char*>(bytes.data()), chunk, 0);
      if (sent > 0) {
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
        continue;
      }
      const int error = WSAGetLastError();
      if (error == WSAEWOULDBLOCK || error == WSAEINTR) {
        if (WaitFor(socket.get(), Direction::Write, deadline)) continue;
        *fault = {timeout, ""};
        return false;
      }
      broken = true;
      *fault = {FaultKind::Lost, SystemErrorText(error)};
      return false;
    }
    return true;
  }

  // Keeps only the bytes SSPI left unprocessed: the last `extra` bytes of what it was given.
  void KeepUnprocessed(std::size_t given, std::size_t extra) {
    const std::size_t taken = given - std::min(extra, given);
    received.erase(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(taken));
  }

  // Runs handshake steps until Schannel says the handshake is done: the first one, or the
  // messages a server sends later (a renegotiation, TLS 1.3's post-handshake messages).
  bool Handshake(const Deadline& deadline, FaultKind timeout, Fault* fault) {
    bool needInput = context.held() && received.empty();
    for (;;) {
      if (needInput && !ReceiveMore(deadline, timeout, fault)) return false;
      needInput = false;
      const bool first = !context.held();
      SecBuffer input[2] = {
          {static_cast<unsigned long>(received.size()), SECBUFFER_TOKEN, received.data()},
          {0, SECBUFFER_EMPTY, nullptr}};
      SecBufferDesc inputDescription{SECBUFFER_VERSION, 2, input};
      OutputTokens output;
      ULONG attributes = 0;
      const SECURITY_STATUS status = InitializeSecurityContextW(
          credentials.get(), first ? nullptr : context.get(),
          first ? serverName.data() : nullptr, kContextFlags, 0, 0,
          first ? nullptr : &inputDescription, 0, context.get(), output.description(),
          &attributes, nullptr);
      if (first && (status == SEC_E_OK || status == SEC_I_CONTINUE_NEEDED)) context.Hold();
      if (status == SEC_E_INCOMPLETE_MESSAGE) {
        needInput = true;
        continue;
      }
      // The next flight, or the alert that tells the server why the handshake ends here.
      if (!output.token().empty() && !SendAll(output.token(), deadline, timeout, fault)) {
        return false;
      }
      if (status != SEC_E_OK && status != SEC_I_CONTINUE_NEEDED) {
        *fault = {FaultKind::TlsFailed, status == SEC_I_INCOMPLETE_CREDENTIALS
                                            ? "the server asks for a client certificate"
                                            : SecurityStatusText(status)};
        return false;
      }
      if (!first) {
        KeepUnprocessed(received.size(),
                        input[1].BufferType == SECBUFFER_EXTRA ? input[1].cbBuffer : 0);
      }
      if (status == SEC_E_OK) return true;
      needInput = received.empty();
    }
  }

  // What the handshake agreed on; false with *fault set when it falls short.
  bool LearnConnection(Fault* fault) {
    SecPkgContext_ConnectionInfo info{};
    SECURITY_STATUS status =
        QueryContextAttributesW(context.get(), SECPKG_ATTR_CONNECTION_INFO, &info);
    const char* name = status == SEC_E_OK ? ProtocolName(info.dwProtocol) : nullptr;
    if (name == nullptr) {
      *fault = {FaultKind::TlsFailed, "the server agreed on no protocol from TLS 1.2 on"};
      return false;
    }
    protocol = name;
    if (std::optional<std::string> refused = RefusedTls12Suite(context.get(), info)) {
      *fault = {FaultKind::TlsFailed, *refused};
      return false;
    }
    status = QueryContextAttributesW(context.get(), SECPKG_ATTR_STREAM_SIZES, &sizes);
    if (status != SEC_E_OK || sizes.cbMaximumMessage == 0) {
      *fault = {FaultKind::TlsFailed, "no record sizes: " + SecurityStatusText(status)};
      return false;
    }
    return true;
  }

  // The SHA-256 fingerprint of the server's certificate, empty when it showed none.
  std::string PeerFingerprint() {
    PCCERT_CONTEXT certificate = nullptr;
    if (QueryContextAttributesW(context.get(), SECPKG_ATTR_REMOTE_CERT_CONTEXT, &certificate) !=
            SEC_E_OK ||
        certificate == nullptr) {
      return {};
    }
    std::string fingerprint = windows::CertificateFingerprint(certificate);
    CertFreeCertificateContext(certificate);
    return fingerprint;
  }

  // Decrypts the next record of what was received, in place.
  Decrypted DecryptNext(Fault* fault) {
    if (received.empty()) return Decrypted::NeedMore;
    if (!StartsLikeARecord(received)) {
      broken = true;
      *fault = {FaultKind::Garbled, "the server sent bytes that are no TLS record"};
      return Decrypted::Failed;
    }
    const std::size_t given = received.size();
    SecBuffer buffers[4] = {{static_cast<unsigned long>(given), SECBUFFER_DATA, received.data()},
                            {0, SECBUFFER_EMPTY, nullptr},
                            {0, SECBUFFER_EMPTY, nullptr},
                            {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc description{SECBUFFER_VERSION, 4, buffers};
    const SECURITY_STATUS status = DecryptMessage(context.get(), &description, 0, nullptr);
    if (status == SEC_E_INCOMPLETE_MESSAGE) return Decrypted::NeedMore;
    if (status != SEC_E_OK && status != SEC_I_RENEGOTIATE && status != SEC_I_CONTEXT_EXPIRED) {
      broken = true;
      *fault = status == SEC_E_CONTEXT_EXPIRED
                   ? Fault{FaultKind::Lost, "the server closed the connection"}
                   : Fault{FaultKind::Garbled, SecurityStatusText(status)};
      return Decrypted::Failed;
    }
    std::size_t extra = 0;
    for (const SecBuffer& buffer : buffers) {
      if (buffer.BufferType == SECBUFFER_DATA && buffer.pvBuffer != nullptr) {
        const auto* bytes = static_cast<const std::uint8_t*>(buffer.pvBuffer);
        plaintext.insert(plaintext.end(), bytes, bytes + buffer.cbBuffer);
      }
      if (buffer.BufferType == SECBUFFER_EXTRA) extra = buffer.cbBuffer;
    }
    KeepUnprocessed(given, extra);
    if (status == SEC_I_CONTEXT_EXPIRED) {
      peerClosed = true;
      return Decrypted::Closed;
    }
    return status == SEC_I_RENEGOTIATE ? Decrypted::Renegotiate : Decrypted::Record;
  }

  // Encrypts one piece of at most the largest message and sends it.
  bool SendRecord(std::span<const std::uint8_t> piece, const Deadline& deadline, Fault* fault) {
    const std::size_t size = sizes.cbHeader + piece.size() + sizes.cbTrailer;
    if (outgoing.size() < size) outgoing.resize(size);
    const std::span<std::uint8_t> record(outgoing.data(), size);
    std::memcpy(record.data() + sizes.cbHeader, piece.data(), piece.size());
    SecBuffer buffers[4] = {
        {sizes.cbHeader, SECBUFFER_STREAM_HEADER, record.data()},
        {static_cast<unsigned long>(piece.size()), SECBUFFER_DATA, record.data() + sizes.cbHeader},
        {sizes.cbTrailer, SECBUFFER_STREAM_TRAILER,
         record.data() + sizes.cbHeader + piece.size()},
        {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc description{SECBUFFER_VERSION, 4, buffers};
    const SECURITY_STATUS status = EncryptMessage(context.get(), 0, &description, 0);
    if (status != SEC_E_OK) {
      // The piece is still plaintext, and may be the sign-on with its password.
      SecureZeroMemory(record.data(), record.size());
      broken = true;
      *fault = {FaultKind::Lost, "cannot encrypt: " + SecurityStatusText(status)};
      return false;
    }
    const std::size_t length = buffers[0].cbBuffer + buffers[1].cbBuffer + buffers[2].cbBuffer;
    return SendAll({record.data(), length}, deadline, FaultKind::ReplyTimedOut, fault);
  }

  // Tells the server the connection closes, if it can go out at once.
  void SayGoodbye() {
    DWORD shutdown = SCHANNEL_SHUTDOWN;
    SecBuffer control{sizeof(shutdown), SECBUFFER_TOKEN, &shutdown};
    SecBufferDesc controlDescription{SECBUFFER_VERSION, 1, &control};
    if (ApplyControlToken(context.get(), &controlDescription) != SEC_E_OK) return;
    OutputTokens output;
    ULONG attributes = 0;
    const SECURITY_STATUS status =
        InitializeSecurityContextW(credentials.get(), context.get(), nullptr, kContextFlags, 0, 0,
                                   nullptr, 0, context.get(), output.description(), &attributes,
                                   nullptr);
    if ((status == SEC_E_OK || status == SEC_I_CONTEXT_EXPIRED) && !output.token().empty()) {
      Fault ignored;
      SendAll(output.token(), Deadline(std::chrono::milliseconds(0)), FaultKind::Lost, &ignored);
    }
  }
};

TlsConnection::TlsConnection(std::unique_ptr<Tls> tls) : tls_(std::move(tls)) {}

TlsConnection::~TlsConnection() {
  // A courtesy to the server; a connection that broke gets no farewell.
  if (tls_->context.held() && !tls_->peerClosed && !tls_->broken) tls_->SayGoodbye();
}

std::unique_ptr<TlsConnection> TlsConnection::Open(const Endpoint& endpoint,
                                                   const Deadline& deadline, Fault* fault) {
  auto tls = std::make_unique<Tls>();
  std::optional<Socket> socket = windows::ConnectSocket(endpoint, deadline, fault);
  if (!socket) return nullptr;
  tls->socket = std::move(*socket);
  if (!tls->credentials.Acquire(fault)) return nullptr;
  tls->serverName = windows::Wide(endpoint.host);
  if (!tls->Handshake(deadline, FaultKind::ConnectTimedOut, fault)) {
    MakeHandshakeFault(fault);
    return nullptr;
  }
  if (!tls->LearnConnection(fault)) return nullptr;
  std::string fingerprint = tls->PeerFingerprint();
  if (fingerprint.empty()) {
    *fault = {FaultKind::TlsFailed, "the server showed no certificate"};
    return nullptr;
  }
  std::unique_ptr<TlsConnection> connection(new TlsConnection(std::move(tls)));
  connection->fingerprint_ = std::move(fingerprint);
  return connection;
}

std::string TlsConnection::Protocol() const { return tls_->protocol; }

bool TlsConnection::StillOpen() {
  Tls& tls = *tls_;
  for (;;) {
    if (tls.peerClosed || tls.broken || tls.plaintextRead < tls.plaintext.size()) return false;
    Fault ignored;
    switch (tls.DecryptNext(&ignored)) {
      case Decrypted::Record:
        continue;
      case Decrypted::Renegotiate:
        // Post-handshake messages (session tickets) do not close the connection; taking them
        // may not wait, so a server that has sent only part of them gets a new connection.
        if (!tls.Handshake(Deadline(std::chrono::milliseconds(0)), FaultKind::ReplyTimedOut,
                           &ignored)) {
          return false;
        }
        continue;
      case Decrypted::Closed:
      case Decrypted::Failed:
        return false;
      case Decrypted::NeedMore:
        break;
    }
    switch (tls.ReceiveNow(&ignored)) {
      case Arrival::Bytes:
        continue;
      case Arrival::Nothing:
        return true;
      case Arrival::Ended:
      case Arrival::Broken:
        return false;
    }
  }
}

bool TlsConnection::WriteAll(std::span<const std::uint8_t> bytes, const Deadline& deadline,
                             Fault* fault) {
  if (tls_->peerClosed) {
    *fault = {FaultKind::Lost, "the server closed the connection"};
    return false;
  }
  while (!bytes.empty()) {
    const std::size_t piece = std::min<std::size_t>(bytes.size(), tls_->sizes.cbMaximumMessage);
    if (!tls_->SendRecord(bytes.first(piece), deadline, fault)) return false;
    bytes = bytes.subspan(piece);
  }
  return true;
}

std::optional<std::size_t> TlsConnection::ReadSome(std::span<std::uint8_t> buffer,
                                                   const Deadline& deadline, Fault* fault) {
  Tls& tls = *tls_;
  for (;;) {
    if (tls.plaintextRead < tls.plaintext.size()) {
      const std::size_t count =
          std::min(buffer.size(), tls.plaintext.size() - tls.plaintextRead);
      std::memcpy(buffer.data(), tls.plaintext.data() + tls.plaintextRead, count);
      tls.plaintextRead += count;
      if (tls.plaintextRead == tls.plaintext.size()) {
        tls.plaintext.clear();
        tls.plaintextRead = 0;
      }
      return count;
    }
    if (tls.peerClosed) return 0;
    switch (tls.DecryptNext(fault)) {
      case Decrypted::Record:
      case Decrypted::Closed:
        continue;
      case Decrypted::Renegotiate:
        if (!tls.Handshake(deadline, FaultKind::ReplyTimedOut, fault)) return std::nullopt;
        continue;
      case Decrypted::NeedMore:
        if (!tls.ReceiveMore(deadline, FaultKind::ReplyTimedOut, fault)) return std::nullopt;
        continue;
      case Decrypted::Failed:
        return std::nullopt;
    }
  }
}

}  // namespace transport::network
