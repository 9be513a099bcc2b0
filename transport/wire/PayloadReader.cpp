/*
 * Walks a payload from front to back. Every field goes through Take, the one place that checks the
 * length and moves the offset, so the methods above it need no bounds checks of their own.
 */
#include "transport/wire/PayloadReader.h"

namespace transport::wire {

std::span<const std::uint8_t> PayloadReader::Take(std::size_t length) {
  if (failed()) return {};
  // Comparing with the remaining bytes, rather than adding length to the offset, cannot overflow.
  if (length > remaining()) {
    Fail("the payload ends after " + std::to_string(payload_.size()) + " bytes, inside a field of " +
         std::to_string(length) + " bytes at offset " + std::to_string(offset_));
    return {};
  }
  auto taken = payload_.subspan(offset_, length);
  offset_ += length;
  return taken;
}

std::uint8_t PayloadReader::U8() {
  auto bytes = Take(1);
  return bytes.empty() ? 0 : bytes[0];
}

std::uint16_t PayloadReader::U16() {
  auto bytes = Take(2);
  if (bytes.empty()) return 0;
  return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

std::uint32_t PayloadReader::U32() {
  auto bytes = Take(4);
  if (bytes.empty()) return 0;
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

Bytes PayloadReader::Blob() {
  std::uint32_t length = U32();
  // After a failed length this takes 0 bytes and yields an empty result, just like a true empty
  // field; only failed() tells them apart.
  auto bytes = Take(length);
  return Bytes(bytes.begin(), bytes.end());
}

std::string PayloadReader::Text() {
  std::uint32_t length = U32();
  auto bytes = Take(length);
  return std::string(bytes.begin(), bytes.end());
}

std::uint32_t PayloadReader::Count(std::size_t minimumItemLength) {
  std::uint32_t count = U32();
  if (!failed() && minimumItemLength > 0 && count > remaining() / minimumItemLength) {
    Fail("the payload counts " + std::to_string(count) + " items, more than its " +
         std::to_string(remaining()) + " remaining bytes can hold");
    return 0;
  }
  return failed() ? 0 : count;
}

void PayloadReader::Fail(std::string reason) {
  // The first reason is kept, as later ones are mere consequences. It must not be empty, because
  // failed() tests the text itself.
  if (!failed()) failure_ = std::move(reason);
}

}  // namespace transport::wire
