// A session that a PC user holds with the host's SMB server.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace simhost {

struct Session {
  std::array<std::uint8_t, 8> id{};  // the server's identifier, as the host sends it
  std::string user;
  std::string workstationName;
  std::string workstationAddress;  // IPv4 or IPv6 text
};

}  // namespace simhost
