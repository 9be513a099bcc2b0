// Where a system's host server listens: a host name or address and a TCP port, as the user
// writes it ("hostd.example:4711", "127.0.0.1:4711", "[::1]:4711").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace transport::network {

struct Endpoint {
  std::string host;  // a name for the resolver or a numeric address, without brackets
  std::uint16_t port = 0;

  // "host:port", with an IPv6 address in brackets.
  std::string Text() const;
};

// The endpoint the text names; nothing, with the reason in *problem, when it names none.
std::optional<Endpoint> ParseEndpoint(std::string_view text, std::string* problem);

}  // namespace transport::network
