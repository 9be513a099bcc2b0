#include "transport/network/NegotiatedSuite.h"

#include <array>
#include <string_view>

namespace transport::network {
namespace {

constexpr std::string_view kUnknown = "<unknown>";

// The halves of "TLS_<key exchange>_WITH_<cipher and MAC>"; both empty for any other name.
struct NameParts {
  std::string_view exchange;
  std::string_view protection;
};

NameParts Split(std::string_view name) {
  constexpr std::string_view kPrefix = "TLS_";
  constexpr std::string_view kWith = "_WITH_";
  const std::size_t with = name.find(kWith);
  if (!name.starts_with(kPrefix) || with == std::string_view::npos || with < kPrefix.size()) {
    return {};
  }
  return {name.substr(kPrefix.size(), with - kPrefix.size()), name.substr(with + kWith.size())};
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool Named(std::string_view part) { return !part.empty() && !Contains(part, kUnknown); }

bool ForwardSecret(const NegotiatedSuite& suite, std::string_view exchange) {
  if (Named(exchange)) return exchange.starts_with("ECDHE_");
  return suite.ephemeralEcdh;
}

// A cipher mode the name shows settles it even when the rest is unnamed; a name without any
// unnamed part and without such a mode is a cipher with a separate MAC (CBC, RC4, NULL).
bool Authenticated(const NegotiatedSuite& suite, std::string_view protection) {
  static constexpr std::array<std::string_view, 3> kAeadModes = {"_GCM", "_CCM",
                                                                 "CHACHA20_POLY1305"};
  for (std::string_view mode : kAeadModes) {
    if (Contains(protection, mode)) return true;
  }
  if (Named(protection)) return false;
  return suite.macBits == 0;
}

}  // namespace

std::optional<std::string> RefusedSuite(const NegotiatedSuite& suite) {
  const NameParts parts = Split(suite.name);
  if (!ForwardSecret(suite, parts.exchange)) {
    return "the server's key exchange is not forward-secret";
  }
  if (!Authenticated(suite, parts.protection)) {
    return "the server's suite has no authenticated encryption";
  }
  return std::nullopt;
}

}  // namespace transport::network
