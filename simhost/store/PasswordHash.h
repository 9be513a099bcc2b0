// A user's password as the host keeps it: never the password, only a random salt and the
// scrypt hash of the password under that salt, with the cost parameters it was made with, so
// the parameters can be raised later without making old hashes unreadable.
#pragma once

#include <cstdint>
#include <vector>

namespace simhost {

struct PasswordHash {
  std::vector<std::uint8_t> salt;
  std::vector<std::uint8_t> hash;
  std::uint64_t n = 0;  // scrypt's CPU and memory cost, a power of two
  std::uint32_t r = 0;  // block size
  std::uint32_t p = 0;  // parallelism
};

}  // namespace simhost
