/*
 * Builds a frame in one buffer: magic, version, kind, two zero bytes, payload length, payload.
 */
#include "transport/wire/Frame.h"

#include <stdexcept>

namespace transport::wire {

Bytes EncodeFrame(FrameKind kind, std::span<const std::uint8_t> payload) {
  // Checked before the length is narrowed to 32 bits, so an oversized payload throws and no frame
  // is built.
  if (payload.size() > kMaxPayloadLength) {
    throw std::length_error("a " + std::string(FrameKindName(kind)) + " of " +
                            std::to_string(payload.size()) + " bytes is above the frame bound");
  }
  auto length = static_cast<std::uint32_t>(payload.size());
  Bytes frame(std::begin(kMagic), std::end(kMagic));
  frame.reserve(kHeaderLength + payload.size());
  frame.push_back(kVersion);
  frame.push_back(static_cast<std::uint8_t>(kind));
  frame.push_back(0);
  frame.push_back(0);
  // Most significant byte first: a length of 300 goes out as 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<std::uint8_t>(length >> shift));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

}  // namespace transport::wire
