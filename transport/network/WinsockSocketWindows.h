// The Winsock half of the Windows TLS connection: the system's words for an error, UTF-8 to
// and from the system's UTF-16, and a non-blocking TCP socket connected before a deadline.
// Windows only; TlsConnectionWindows.cpp is its one user.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
// clang-format off: Winsock must come before windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
// clang-format on

#include <optional>
#include <string>
#include <utility>

#include "transport/network/Deadline.h"
#include "transport/network/Endpoint.h"
#include "transport/network/Fault.h"

namespace transport::network::windows {

std::string Utf8(const wchar_t* text, int length);
std::wstring Wide(const std::string& text);

// The system's words for an error code, without the closing period and line end; "error 0x..."
// where the system has no words for it.
std::string SystemErrorText(DWORD code);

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

enum class Direction { Read, Write };

// Waits until the socket is ready or the deadline passes; false on the time-out. A failed
// connection attempt shows as ready: the next call on the socket says what is wrong.
bool WaitFor(SOCKET socket, Direction direction, const Deadline& deadline);

// Connects to the first address of the endpoint that answers, before the deadline: a
// non-blocking socket that sends at once (TCP_NODELAY); nothing, with *fault set, when none
// answers.
std::optional<Socket> ConnectSocket(const Endpoint& endpoint, const Deadline& deadline,
                                    Fault* fault);

}  // namespace transport::network::windows
