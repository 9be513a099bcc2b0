// A session that a PC user holds with the host's SMB server.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace simhost {

struct Session {
  std::array<std::uint8_t, 8> id{};  // the server's identifier, as the host sends it
  std::string user;
  std::string workstationName;
  std::string workstationAddress;  // IPv4 or IPv6 text
  std::int32_t openFiles = 0;      // files and connections the session holds open
  std::string started;             // "YYYY-MM-DD HH:MM:SS", the host's local time; empty: unknown
};

// The identifier bytes of a 64-bit value: big-endian, most significant byte first.
inline std::array<std::uint8_t, 8> SessionIdOf(std::int64_t value) {
  auto bits = static_cast<std::uint64_t>(value);
  std::array<std::uint8_t, 8> id{};
  for (std::size_t i = 0; i < id.size(); ++i) {
    id[i] = static_cast<std::uint8_t>(bits >> (8 * (id.size() - 1 - i)));
  }
  return id;
}

}  // namespace simhost
