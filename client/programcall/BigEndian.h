// The host's byte order for binary fields: 32-bit values travel big-endian. These helpers are
// the only place where a native value meets host bytes, so no value reaches a buffer unswapped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace programcall {

// Appends the four big-endian bytes of value.
inline void AppendBigEndian32(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  out.push_back(static_cast<std::uint8_t>(bits >> 24));
  out.push_back(static_cast<std::uint8_t>(bits >> 16));
  out.push_back(static_cast<std::uint8_t>(bits >> 8));
  out.push_back(static_cast<std::uint8_t>(bits));
}

// The value of the four big-endian bytes at bytes[0..3]. REQUIRES: four bytes are readable.
inline std::int32_t ReadBigEndian32(const std::uint8_t* bytes) {
  const std::uint32_t bits = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                             (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
  return static_cast<std::int32_t>(bits);
}

}  // namespace programcall
