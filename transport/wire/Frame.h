// One frame as it travels: a kind and its payload. Encoding puts the header in front; reading
// is FrameReader's work.
#pragma once

#include <span>

#include "transport/HostTransport.h"
#include "transport/wire/WireFormat.h"

namespace transport::wire {

struct Frame {
  FrameKind kind = FrameKind::SignOnRequest;
  Bytes payload;
};

// The header and the payload, ready to send. REQUIRES: payload.size() <= kMaxPayloadLength;
// a larger payload throws std::length_error, since no receiver would take it.
Bytes EncodeFrame(FrameKind kind, std::span<const std::uint8_t> payload);

}  // namespace transport::wire
