/*
 * Turns endpoint text into a host and port, and back again. ParseEndpoint cuts the text after the
 * bracket or at the last colon, checks the host's characters for that form and leaves the number
 * to ParsePort. Nothing is resolved here, so a host that passes may still not exist.
 */
#include "transport/network/Endpoint.h"

#include <charconv>

namespace transport::network {
namespace {

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_';
}

bool IsAddress6Character(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
         c == '.';
}

// from_chars takes no sign or leading space and the end check refuses leftovers, so "+80" and
// "80x" fail while "0080" gives 80.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0 ||
      value > 65535) {
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string Endpoint::Text() const {
  const bool bracketed = host.find(':') != std::string::npos;
  return (bracketed ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<Endpoint> ParseEndpoint(std::string_view text, std::string* problem) {
  std::string_view host;
  std::string_view port;
  if (!text.empty() && text.front() == '[') {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':') {
      *problem = "'" + std::string(text) + "' is not [ADDRESS]:PORT";
      return std::nullopt;
    }
    // "[::1]:4711" has close at 4, which gives the host "::1" and the port "4711".
    host = text.substr(1, close - 1);
    port = text.substr(close + 2);
    for (char c : host) {
      // One bad character empties host, which the size check below refuses; the loop itself still
      // walks the original characters.
      if (!IsAddress6Character(c)) host = {};
    }
  } else {
    // "::1:4711" gives the host "::1" here, whose colons are then refused: an IPv6 address needs
    // its brackets.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
      *problem = "'" + std::string(text) + "' is not ADDRESS:PORT";
      return std::nullopt;
    }
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    for (char c : host) {
      if (!IsHostCharacter(c)) host = {};
    }
  }
  if (host.empty() || host.size() > 253) {
    *problem = "'" + std::string(text) + "' does not name a host (letters, digits, '-', '.', "
               "or an IPv6 address in brackets)";
    return std::nullopt;
  }
  std::optional<std::uint16_t> number = ParsePort(port);
  if (!number) {
    *problem = "'" + std::string(port) + "' is not a port from 1 to 65535";
    return std::nullopt;
  }
  return Endpoint{std::string(host), *number};
}

}  // namespace transport::network
