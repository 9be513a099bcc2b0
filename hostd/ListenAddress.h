// Where the server listens: "ADDRESS:PORT" with a numeric IPv4 address, a bracketed IPv6
// address ("[::1]:7443") or "localhost", and a port from 0 (any free port) to 65535.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <string>

namespace hostd {

struct ListenAddress {
  sockaddr_storage socketAddress{};
  socklen_t length = 0;
  std::string text;  // as given, for messages

  // True for 127.0.0.0/8 and ::1 (and an IPv4-mapped loopback address).
  bool IsLoopback() const;
};

// The address, or nothing with *error saying what is wrong with the text.
std::optional<ListenAddress> ParseListenAddress(const std::string& text, std::string* error);

// "127.0.0.1:40123", "[::1]:7443" for a bound socket's address.
std::string FormatSocketAddress(const sockaddr_storage& address);

// The host part only: "127.0.0.1", "::1"; the key for per-address bookkeeping.
std::string FormatHost(const sockaddr_storage& address);

}  // namespace hostd
