// The Windows twin of TlsConnection.cpp: Winsock 2 for the socket, Schannel through SSPI for TLS.
// Schannel validates nothing here (the server's certificate is self-signed): trust comes from
// the pinned fingerprint, which the caller checks against PeerFingerprint.
#include "transport/network/TlsConnection.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef SECURITY_WIN32
#define SECURITY_WIN32
#endif
// SCH_CREDENTIALS, the description of TLS by what it turns off, which TLS 1.3 needs.
#ifndef SCHANNEL_USE_BLACKLISTS
#define SCHANNEL_USE_BLACKLISTS
#endif
// clang-format off: Winsock must come before windows.h, wincrypt.h and subauth.h (the
// UNICODE_STRING of SCH_CREDENTIALS) before schannel.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <wincrypt.h>
#include <subauth.h>
#include <bcrypt.h>
#include <schannel.h>
#include <security.h>
// clang-format on

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <vector>

namespace transport::network {
namespace {

// Both flavours of each version, since a system may report either in the connection info.
constexpr DWORD kTls13 = SP_PROT_TLS1_3_CLIENT | SP_PROT_TLS1_3_SERVER;
constexpr DWORD kTls12 = SP_PROT_TLS1_2_CLIENT | SP_PROT_TLS1_2_SERVER;

// Schannel checks neither chain nor name: the certificate is self-signed and pinned instead.
constexpr DWORD kCredentialFlags = SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS |
                                   SCH_CRED_NO_SERVERNAME_CHECK | SCH_USE_STRONG_CRYPTO;

constexpr ULONG kContextFlags = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT |
                                ISC_REQ_CONFIDENTIALITY | ISC_REQ_EXTENDED_ERROR |
                                ISC_REQ_ALLOCATE_MEMORY | ISC_REQ_STREAM;

// What one read of the socket takes at most: a little more than one whole TLS record.
constexpr std::size_t kReceiveChunk = 17 * 1024;

std::string Utf8(const wchar_t* text, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(std::max(size, 0)), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
  return result;
}

std::wstring Wide(const std::string& text) {
  const int length = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(std::max(size, 0)), L'\0');
  if (size > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), size);
  return result;
}

// The system's words for an error code, without the closing period and line end; the code in
// hex where the system has no words for it.
std::string SystemErrorText(DWORD code) {
  wchar_t* words = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  std::string text = length > 0 ? Utf8(words, static_cast<int>(length)) : std::string();
  if (words != nullptr) LocalFree(words);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                           text.back() == '.')) {
    text.pop_back();
  }
  if (!text.empty()) return text;
  char hex[32];
  std::snprintf(hex, sizeof(hex), "error 0x%08lX", static_cast<unsigned long>(code));
  return hex;
}

// The name of an SSPI status a TLS connection meets, for systems without words for it.
const char* SecurityStatusName(SECURITY_STATUS status) {
  struct Named {
    SECURITY_STATUS status;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {SEC_E_INTERNAL_ERROR, "SEC_E_INTERNAL_ERROR"},
      {SEC_E_ILLEGAL_MESSAGE, "SEC_E_ILLEGAL_MESSAGE"},
      {SEC_E_ALGORITHM_MISMATCH, "SEC_E_ALGORITHM_MISMATCH"},
      {SEC_E_DECRYPT_FAILURE, "SEC_E_DECRYPT_FAILURE"},
      {SEC_E_MESSAGE_ALTERED, "SEC_E_MESSAGE_ALTERED"},
      {SEC_E_INVALID_TOKEN, "SEC_E_INVALID_TOKEN"},
      {SEC_E_UNSUPPORTED_FUNCTION, "SEC_E_UNSUPPORTED_FUNCTION"},
      {SEC_E_UNKNOWN_CREDENTIALS, "SEC_E_UNKNOWN_CREDENTIALS"},
      {SEC_E_NO_CREDENTIALS, "SEC_E_NO_CREDENTIALS"},
      {SEC_E_CERT_UNKNOWN, "SEC_E_CERT_UNKNOWN"},
      {SEC_E_INVALID_HANDLE, "SEC_E_INVALID_HANDLE"},
      {SEC_E_CONTEXT_EXPIRED, "SEC_E_CONTEXT_EXPIRED"},
      {SEC_E_INSUFFICIENT_MEMORY, "SEC_E_INSUFFICIENT_MEMORY"},
  };
  for (const Named& named : kNames) {
    if (named.status == status) return named.name;
  }
  return nullptr;
}

// The system's words for the status, or its name and code.
std::string SecurityStatusText(SECURITY_STATUS status) {
  const DWORD code = static_cast<DWORD>(status);
  std::string text = SystemErrorText(code);
  const char* name = SecurityStatusName(status);
  if (name == nullptr || text.rfind("error 0x", 0) != 0) return text;
  return std::string(name) + ", " + text;
}

// Winsock serves a process only after WSAStartup. A connection may be made at any time of the
// run, so it is started once and left running until the process ends.
bool StartWinsock(Fault* fault) {
  static const int result = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data);
  }();
  if (result == 0) return true;
  *fault = {FaultKind::Refused, "Winsock does not start: " + SystemErrorText(result)};
  return false;
}

// A socket, closed on every exit.
class Socket {
 public:
  Socket() = default;
  explicit Socket(SOCKET socket) : socket_(socket) {}
  ~Socket() {
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
  }
  Socket(Socket&& other) noexcept : socket_(other.socket_) { other.socket_ = INVALID_SOCKET; }
  Socket& operator=(Socket&& other) noexcept {
    std::swap(socket_, other.socket_);
    return *this;
  }
  SOCKET get() const { return socket_; }

 private:
  SOCKET socket_ = INVALID_SOCKET;
};

struct AddressInfoFree {
  void operator()(ADDRINFOW* info) const { FreeAddrInfoW(info); }
};

enum class Direction { Read, Write };

// Waits until the socket is ready or the deadline passes; false on the time-out. A failed
// connection attempt shows in the exception set.
bool WaitFor(SOCKET socket, Direction direction, const Deadline& deadline) {
  const int milliseconds = deadline.PollMilliseconds();
  timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000};
  fd_set ready;
  fd_set failed;
  FD_ZERO(&ready);
  FD_ZERO(&failed);
  FD_SET(socket, &ready);
  FD_SET(socket, &failed);
  const int count = select(0, direction == Direction::Read ? &ready : nullptr,
                           direction == Direction::Write ? &ready : nullptr, &failed, &wait);
  // An error is left for the next call on the socket to say.
  return count != 0;
}

Fault ConnectFault(int error) {
  return {error == WSAECONNREFUSED ? FaultKind::Refused : FaultKind::Lost, SystemErrorText(error)};
}

std::optional<Socket> ConnectOne(const ADDRINFOW& address, const Deadline& deadline,
                                 Fault* fault) {
  Socket socket(::socket(address.ai_family, address.ai_socktype, address.ai_protocol));
  if (socket.get() == INVALID_SOCKET) {
    *fault = {FaultKind::Refused, SystemErrorText(WSAGetLastError())};
    return std::nullopt;
  }
  u_long nonBlocking = 1;
  if (ioctlsocket(socket.get(), FIONBIO, &nonBlocking) != 0) {
    *fault = {FaultKind::Refused, SystemErrorText(WSAGetLastError())};
    return std::nullopt;
  }
  if (connect(socket.get(), address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0) {
    return socket;
  }
  if (const int error = WSAGetLastError(); error != WSAEWOULDBLOCK) {
    *fault = ConnectFault(error);
    return std::nullopt;
  }
  if (!WaitFor(socket.get(), Direction::Write, deadline)) {
    *fault = {FaultKind::ConnectTimedOut, "no answer to the connection request"};
    return std::nullopt;
  }
  int error = 0;
  int length = sizeof(error);
  if (getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) !=
      0) {
    error = WSAGetLastError();
  }
  if (error != 0) {
    *fault = ConnectFault(error);
    return std::nullopt;
  }
  return socket;
}

// Requests go out whole as soon as they are written: waiting to fill a segment would only
// hold back the last piece of a frame.
void SendAtOnce(const Socket& socket) {
  const BOOL on = TRUE;
  setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
             sizeof(on));
}

std::optional<Socket> ConnectSocket(const Endpoint& endpoint, const Deadline& deadline,
                                    Fault* fault) {
  ADDRINFOW hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  ADDRINFOW* found = nullptr;
  const std::wstring host = Wide(endpoint.host);
  const std::wstring port = std::to_wstring(endpoint.port);
  if (const int error = GetAddrInfoW(host.c_str(), port.c_str(), &hints, &found); error != 0) {
    *fault = {FaultKind::NoAddress, SystemErrorText(static_cast<DWORD>(error))};
    return std::nullopt;
  }
  std::unique_ptr<ADDRINFOW, AddressInfoFree> addresses(found);
  for (const ADDRINFOW* address = addresses.get(); address != nullptr;
       address = address->ai_next) {
    if (std::optional<Socket> socket = ConnectOne(*address, deadline, fault)) {
      SendAtOnce(*socket);
      return socket;
    }
    if (fault->kind == FaultKind::ConnectTimedOut) break;
  }
  return std::nullopt;
}

UNICODE_STRING Unicode(const wchar_t* text) {
  const auto bytes = static_cast<USHORT>(std::wcslen(text) * sizeof(wchar_t));
  return {bytes, bytes, const_cast<wchar_t*>(text)};
}

// The client credentials of Schannel, freed on every exit.
class Credentials {
 public:
  Credentials() = default;
  ~Credentials() {
    if (held_) FreeCredentialsHandle(&handle_);
  }
  Credentials(const Credentials&) = delete;
  Credentials& operator=(const Credentials&) = delete;

  // TLS 1.3 and 1.2 where the system describes versions by what it turns off (SCH_CREDENTIALS);
  // TLS 1.2 alone where it knows only the older description.
  bool Acquire(Fault* fault) {
    UNICODE_STRING cbc = Unicode(BCRYPT_CHAIN_MODE_CBC);
    // The TLS 1.2 suites the Linux connection refuses: key exchanges that are not ephemeral
    // elliptic curves, and ciphers without authenticated encryption.
    CRYPTO_SETTINGS refused[] = {
        {TlsParametersCngAlgUsageKeyExchange, Unicode(BCRYPT_RSA_ALGORITHM), 0, nullptr, 0, 0},
        {TlsParametersCngAlgUsageKeyExchange, Unicode(BCRYPT_DH_ALGORITHM), 0, nullptr, 0, 0},
        {TlsParametersCngAlgUsageCipher, Unicode(BCRYPT_AES_ALGORITHM), 1, &cbc, 0, 0}};
    TLS_PARAMETERS parameters{};
    parameters.grbitDisabledProtocols = ~static_cast<DWORD>(SP_PROT_TLS1_3_CLIENT |
                                                            SP_PROT_TLS1_2_CLIENT);
    parameters.cDisabledCrypto = static_cast<DWORD>(std::size(refused));
    parameters.pDisabledCrypto = refused;
    SCH_CREDENTIALS current{};
    current.dwVersion = SCH_CREDENTIALS_VERSION;
    current.dwFlags = kCredentialFlags;
    current.cTlsParameters = 1;
    current.pTlsParameters = &parameters;
    if (AcquireWith(&current) == SEC_E_OK) return true;
    SCHANNEL_CRED older{};
    older.dwVersion = SCHANNEL_CRED_VERSION;
    older.dwFlags = kCredentialFlags;
    older.grbitEnabledProtocols = SP_PROT_TLS1_2_CLIENT;
    const SECURITY_STATUS status = AcquireWith(&older);
    if (status == SEC_E_OK) return true;
    *fault = {FaultKind::TlsFailed, "cannot set up TLS: " + SecurityStatusText(status)};
    return false;
  }

  CredHandle* get() { return &handle_; }

 private:
  SECURITY_STATUS AcquireWith(void* description) {
    TimeStamp expiry;
    const SECURITY_STATUS status = AcquireCredentialsHandleW(
        nullptr, const_cast<wchar_t*>(UNISP_NAME_W), SECPKG_CRED_OUTBOUND, nullptr, description,
        nullptr, nullptr, &handle_, &expiry);
    held_ = status == SEC_E_OK;
    return status;
  }

  CredHandle handle_{};
  bool held_ = false;
};

// The security context of one connection, deleted on every exit.
class SecurityContext {
 public:
  SecurityContext() = default;
  ~SecurityContext() {
    if (held_) DeleteSecurityContext(&handle_);
  }
  SecurityContext(const SecurityContext&) = delete;
  SecurityContext& operator=(const SecurityContext&) = delete;

  bool held() const { return held_; }
  CtxtHandle* get() { return &handle_; }
  // The first handshake step made it.
  void Hold() { held_ = true; }

 private:
  CtxtHandle handle_{};
  bool held_ = false;
};

// Output tokens SSPI allocated, given back on every exit.
class OutputTokens {
 public:
  OutputTokens() {
    buffers_[0] = {0, SECBUFFER_TOKEN, nullptr};
    buffers_[1] = {0, SECBUFFER_ALERT, nullptr};
    description_ = {SECBUFFER_VERSION, 2, buffers_};
  }
  ~OutputTokens() {
    for (SecBuffer& buffer : buffers_) {
      if (buffer.pvBuffer != nullptr) FreeContextBuffer(buffer.pvBuffer);
    }
  }
  OutputTokens(const OutputTokens&) = delete;
  OutputTokens& operator=(const OutputTokens&) = delete;

  SecBufferDesc* description() { return &description_; }
  std::span<const std::uint8_t> token() const {
    if (buffers_[0].pvBuffer == nullptr) return {};
    return {static_cast<const std::uint8_t*>(buffers_[0].pvBuffer), buffers_[0].cbBuffer};
  }

 private:
  SecBuffer buffers_[2];
  SecBufferDesc description_;
};

// An algorithm handle of BCrypt and a hash made with it, closed on every exit.
class Sha256 {
 public:
  Sha256() {
    if (BCryptOpenAlgorithmProvider(&algorithm_, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0) {
      algorithm_ = nullptr;
    } else if (BCryptCreateHash(algorithm_, &hash_, nullptr, 0, nullptr, 0, 0) != 0) {
      hash_ = nullptr;
    }
  }
  ~Sha256() {
    if (hash_ != nullptr) BCryptDestroyHash(hash_);
    if (algorithm_ != nullptr) BCryptCloseAlgorithmProvider(algorithm_, 0);
  }
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  // The digest of the bytes; empty when BCrypt cannot make it.
  std::vector<std::uint8_t> Digest(const BYTE* bytes, DWORD size) {
    std::vector<std::uint8_t> digest(32);
    if (hash_ == nullptr || BCryptHashData(hash_, const_cast<BYTE*>(bytes), size, 0) != 0 ||
        BCryptFinishHash(hash_, digest.data(), static_cast<ULONG>(digest.size()), 0) != 0) {
      return {};
    }
    return digest;
  }

 private:
  BCRYPT_ALG_HANDLE algorithm_ = nullptr;
  BCRYPT_HASH_HANDLE hash_ = nullptr;
};

std::string HexPairs(const std::vector<std::uint8_t>& digest) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < digest.size(); ++i) {
    if (i > 0) text += ':';
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 0xF];
  }
  return text;
}

const char* ProtocolName(DWORD protocol) {
  if ((protocol & kTls13) != 0) return "TLSv1.3";
  if ((protocol & kTls12) != 0) return "TLSv1.2";
  return nullptr;
}

// Why a TLS 1.2 suite the handshake agreed on is not taken, for a system that let one through
// all the same; nothing when it is. Every TLS 1.3 suite is forward-secret and authenticated.
// A suite with SHA-1 or MD5 as its hash is a CBC suite.
std::optional<std::string> RefusedSuite(const SecPkgContext_ConnectionInfo& info) {
  if ((info.dwProtocol & kTls13) != 0) return std::nullopt;
  if (info.aiExch != CALG_ECDH_EPHEM) return "the server's key exchange is not forward-secret";
  if (info.aiHash == CALG_SHA1 || info.aiHash == CALG_MD5) {
    return "the server's suite has no authenticated encryption";
  }
  return std::nullopt;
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
  std::size_t plaintextRead = 0;
  bool peerClosed = false;
  bool broken = false;

  // Reads what has arrived, without waiting.
  Arrival ReceiveNow(Fault* fault) {
    const std::size_t had = received.size();
    received.resize(had + kReceiveChunk);
    const int got = recv(socket.get(), reinterpret_cast<char*>(received.data() + had),
                         static_cast<int>(kReceiveChunk), 0);
    const int error = got < 0 ? WSAGetLastError() : 0;
    received.resize(had + static_cast<std::size_t>(std::max(got, 0)));
    if (got > 0) return Arrival::Bytes;
    broken = true;
    if (got == 0) {
      *fault = {FaultKind::Lost, "the connection ended without TLS's closing message"};
      return Arrival::Ended;
    }
    if (error == WSAEWOULDBLOCK || error == WSAEINTR) {
      broken = false;
      return Arrival::Nothing;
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
    received.erase(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(given - extra));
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
    if (std::optional<std::string> refused = RefusedSuite(info)) {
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
    std::vector<std::uint8_t> digest =
        Sha256().Digest(certificate->pbCertEncoded, certificate->cbCertEncoded);
    CertFreeCertificateContext(certificate);
    return digest.empty() ? std::string() : HexPairs(digest);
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
    KeepUnprocessed(given, std::min(extra, given));
    if (status == SEC_I_CONTEXT_EXPIRED) {
      peerClosed = true;
      return Decrypted::Closed;
    }
    return status == SEC_I_RENEGOTIATE ? Decrypted::Renegotiate : Decrypted::Record;
  }

  // Encrypts one piece of at most the largest message and sends it.
  bool SendRecord(std::span<const std::uint8_t> piece, const Deadline& deadline, Fault* fault) {
    std::vector<std::uint8_t> record(sizes.cbHeader + piece.size() + sizes.cbTrailer);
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
  if (!StartWinsock(fault)) return nullptr;
  auto tls = std::make_unique<Tls>();
  std::optional<Socket> socket = ConnectSocket(endpoint, deadline, fault);
  if (!socket) return nullptr;
  tls->socket = std::move(*socket);
  if (!tls->credentials.Acquire(fault)) return nullptr;
  tls->serverName = Wide(endpoint.host);
  if (!tls->Handshake(deadline, FaultKind::ConnectTimedOut, fault)) {
    // A handshake that broke off is a TLS failure unless the time ran out.
    if (fault->kind != FaultKind::ConnectTimedOut) fault->kind = FaultKind::TlsFailed;
    if (fault->kind == FaultKind::ConnectTimedOut) fault->detail = "no TLS handshake";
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
