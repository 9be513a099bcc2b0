// The host's binary fields: 4-byte signed integers in big-endian byte order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace simhost {

// Appends the value as 4 big-endian bytes.
inline void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  out.push_back(static_cast<std::uint8_t>(bits >> 24));
  out.push_back(static_cast<std::uint8_t>(bits >> 16));
  out.push_back(static_cast<std::uint8_t>(bits >> 8));
  out.push_back(static_cast<std::uint8_t>(bits));
}

// Overwrites 4 bytes at offset, which the caller has reserved, with the value.
inline void StoreInt32(std::vector<std::uint8_t>& out, std::size_t offset, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  out.at(offset) = static_cast<std::uint8_t>(bits >> 24);
  out.at(offset + 1) = static_cast<std::uint8_t>(bits >> 16);
  out.at(offset + 2) = static_cast<std::uint8_t>(bits >> 8);
  out.at(offset + 3) = static_cast<std::uint8_t>(bits);
}

// The value of a binary field, or nothing when the bytes are not exactly 4.
inline std::optional<std::int32_t> ReadInt32(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != 4) return std::nullopt;
  std::uint32_t bits = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                       (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
  return static_cast<std::int32_t>(bits);
}

}  // namespace simhost
