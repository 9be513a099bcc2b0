/*
 * Turns an endpoint into a connected, non-blocking TCP socket and puts system text and error codes
 * into UTF-8. ConnectSocket starts Winsock, resolves the host and hands the addresses one by one
 * to ConnectOne, which begins a connect and leaves the waiting to WaitFor. A refused address only
 * moves the loop on, while a time-out ends it. The Socket object owns the handle from its
 * creation, so an early return closes it.
 */
#include "transport/network/WinsockSocketWindows.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace transport::network::windows {

// The first call only measures and the second fills the string. The explicit length keeps a
// terminator out of the count; a length of 0 makes the measuring call return 0, which gives an
// empty string.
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

std::string SystemErrorText(DWORD code) {
  wchar_t* words = nullptr;
  // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in words, hence the cast
  // and the LocalFree below. IGNORE_INSERTS leaves placeholders such as %1 alone, since no
  // arguments are passed for them.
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
  // Code 10061 without system words would read "error 0x0000274D".
  char hex[32];
  std::snprintf(hex, sizeof(hex), "error 0x%08lX", static_cast<unsigned long>(code));
  return hex;
}

bool WaitFor(SOCKET socket, Direction direction, const Deadline& deadline) {
  const int milliseconds = deadline.PollMilliseconds();
  // Whole seconds and the rest in microseconds: 2500 ms becomes 2 s and 500000 us.
  timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000};
  fd_set ready;
  fd_set failed;
  FD_ZERO(&ready);
  FD_ZERO(&failed);
  FD_SET(socket, &ready);
  // Windows reports a failed non-blocking connect in this set, not as writable; without it a
  // refused connection would wait out the whole deadline.
  FD_SET(socket, &failed);
  const int count = select(0, direction == Direction::Read ? &ready : nullptr,
                           direction == Direction::Write ? &ready : nullptr, &failed, &wait);
  // An error is left for the next call on the socket to say.
  return count != 0;
}

namespace {

// Winsock serves a process only after WSAStartup. A connection may be made at any time of the
// run, so it is started once and left running until the process ends.
bool StartWinsock(Fault* fault) {
  // The static runs the start once, even with several threads arriving together, and keeps its
  // result: a failed start is reported again to every later caller.
  static const int result = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data);
  }();
  if (result == 0) return true;
  *fault = {FaultKind::Refused, "Winsock does not start: " + SystemErrorText(result)};
  return false;
}

struct AddressInfoFree {
  void operator()(ADDRINFOW* info) const { FreeAddrInfoW(info); }
};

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
  // Set before connect, so that connect returns at once and the deadline governs the wait.
  u_long nonBlocking = 1;
  if (ioctlsocket(socket.get(), FIONBIO, &nonBlocking) != 0) {
    *fault = {FaultKind::Refused, SystemErrorText(WSAGetLastError())};
    return std::nullopt;
  }
  if (connect(socket.get(), address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0) {
    return socket;
  }
  // WSAEWOULDBLOCK means the attempt is under way; any other error is final for this address.
  if (const int error = WSAGetLastError(); error != WSAEWOULDBLOCK) {
    *fault = ConnectFault(error);
    return std::nullopt;
  }
  if (!WaitFor(socket.get(), Direction::Write, deadline)) {
    *fault = {FaultKind::ConnectTimedOut, "no answer to the connection request"};
    return std::nullopt;
  }
  // The wait ends on failure as well as success, so SO_ERROR tells them apart: 0 means connected.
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

}  // namespace

std::optional<Socket> ConnectSocket(const Endpoint& endpoint, const Deadline& deadline,
                                    Fault* fault) {
  if (!StartWinsock(fault)) return std::nullopt;
  ADDRINFOW hints{};
  // Accepts IPv4 and IPv6 addresses alike.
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
    // All addresses share one deadline, so after a time-out the next has no time left. After other
    // failures the loop goes on, and the caller sees the fault of the last address tried.
    if (fault->kind == FaultKind::ConnectTimedOut) break;
  }
  return std::nullopt;
}

}  // namespace transport::network::windows
