/*
 * Turns listening text into a socket address and socket addresses back into text, without any name
 * lookup. Parsing splits at the last colon, checks the port, then lets the form of the host choose
 * the IPv4 or IPv6 filler. Ports and addresses are kept in network byte order inside the
 * structures and converted only at the edges.
 */
#include "hostd/ListenAddress.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstring>

namespace hostd {
namespace {

// The whole text must be digits: "80x" stops early and fails the end check, "-1" does not parse as
// unsigned, and 65536 is over the range.
std::optional<std::uint16_t> ParsePort(const std::string& text) {
  unsigned value = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || value > 65535) {
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

// Built in a local structure and copied only after inet_pton accepts the text, so a failure leaves
// address untouched.
bool FillIpv4(const std::string& host, std::uint16_t port, ListenAddress& address) {
  sockaddr_in ipv4{};
  ipv4.sin_family = AF_INET;
  ipv4.sin_port = htons(port);
  if (inet_pton(AF_INET, host.c_str(), &ipv4.sin_addr) != 1) return false;
  std::memcpy(&address.socketAddress, &ipv4, sizeof ipv4);
  address.length = sizeof ipv4;
  return true;
}

bool FillIpv6(const std::string& host, std::uint16_t port, ListenAddress& address) {
  sockaddr_in6 ipv6{};
  ipv6.sin6_family = AF_INET6;
  ipv6.sin6_port = htons(port);
  if (inet_pton(AF_INET6, host.c_str(), &ipv6.sin6_addr) != 1) return false;
  std::memcpy(&address.socketAddress, &ipv6, sizeof ipv6);
  address.length = sizeof ipv6;
  return true;
}

}  // namespace

bool ListenAddress::IsLoopback() const {
  if (socketAddress.ss_family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(socketAddress);
    return (ntohl(ipv4.sin_addr.s_addr) >> 24) == 127;
  }
  if (socketAddress.ss_family == AF_INET6) {
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(socketAddress);
    if (IN6_IS_ADDR_LOOPBACK(&ipv6.sin6_addr)) return true;
    // A mapped address keeps its IPv4 part in the last four bytes, so byte 12 is the first octet,
    // as in ::ffff:127.0.0.1.
    return IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr) && ipv6.sin6_addr.s6_addr[12] == 127;
  }
  return false;
}

std::optional<ListenAddress> ParseListenAddress(const std::string& text, std::string* error) {
  // The last colon, because IPv6 addresses contain colons: "[::1]:7443" splits into "[::1]" and
  // "7443". A bare "::1" splits into ":" and "1" and then fails as an IPv4 address.
  std::size_t colon = text.rfind(':');
  if (colon == std::string::npos) {
    *error = "'" + text + "' is not ADDRESS:PORT";
    return std::nullopt;
  }
  std::string host = text.substr(0, colon);
  std::optional<std::uint16_t> port = ParsePort(text.substr(colon + 1));
  if (!port) {
    *error = "'" + text + "' has no port from 0 to 65535";
    return std::nullopt;
  }
  ListenAddress address;
  address.text = text;
  // The size test comes first because ":80" gives an empty host, on which front() and back() are
  // undefined.
  bool bracketed = host.size() >= 2 && host.front() == '[' && host.back() == ']';
  bool filled = false;
  if (bracketed) {
    filled = FillIpv6(host.substr(1, host.size() - 2), *port, address);
  } else if (host == "localhost") {
    filled = FillIpv4("127.0.0.1", *port, address);
  } else {
    filled = FillIpv4(host, *port, address);
  }
  if (!filled) {
    *error = "'" + host + "' is not a numeric IPv4 address, a bracketed IPv6 address or localhost";
    return std::nullopt;
  }
  return address;
}

std::string FormatHost(const sockaddr_storage& address) {
  // The IPv6 length is the larger one, so the buffer holds either form.
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  } else if (address.ss_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
  } else {
    return "?";
  }
  return text;
}

std::string FormatSocketAddress(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    return FormatHost(address) + ":" +
           std::to_string(ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port));
  }
  if (address.ss_family == AF_INET6) {
    // The brackets keep the port apart from the address and match what ParseListenAddress accepts.
    return "[" + FormatHost(address) + "]:" +
           std::to_string(ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port));
  }
  return "?";
}

}  // namespace hostd
