/*
 * Knows where each header field sits and which values are acceptable. CheckHeaderPrefix judges a
 * header while it is still arriving; ParseHeader then extracts kind and length without any check
 * of its own, so it must run second, on a complete header.
 */
#include "transport/wire/WireFormat.h"

#include <algorithm>

namespace transport::wire {
namespace {

constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kKindAt = 5;
constexpr std::size_t kReservedAt = 6;
// The length fills bytes 8 to 11, the last of the header; the reserved bytes are 6 and 7.
constexpr std::size_t kLengthAt = 8;

std::uint32_t ReadLength(std::span<const std::uint8_t> header) {
  // Each byte is widened to 32 unsigned bits before the shift, so a high byte of 0x80 or more does
  // not reach the sign bit of an int. The bytes 00 01 00 00 give 65536.
  return (std::uint32_t{header[kLengthAt]} << 24) | (std::uint32_t{header[kLengthAt + 1]} << 16) |
         (std::uint32_t{header[kLengthAt + 2]} << 8) | std::uint32_t{header[kLengthAt + 3]};
}

HeaderCheck Refused(HeaderProblem problem, std::string detail) {
  return HeaderCheck{problem, std::move(detail)};
}

}  // namespace

const char* FrameKindName(FrameKind kind) {
  switch (kind) {
    case FrameKind::SignOnRequest:
      return "sign-on request";
    case FrameKind::SignOnReply:
      return "sign-on reply";
    case FrameKind::DescribeRequest:
      return "describe request";
    case FrameKind::DescribeReply:
      return "describe reply";
    case FrameKind::CallRequest:
      return "call request";
    case FrameKind::CallReply:
      return "call reply";
  }
  return "unknown";
}

std::optional<FrameKind> FrameKindFrom(std::uint8_t value) {
  if (value < static_cast<std::uint8_t>(FrameKind::SignOnRequest) ||
      value > static_cast<std::uint8_t>(FrameKind::CallReply)) {
    return std::nullopt;
  }
  return static_cast<FrameKind>(value);
}

HeaderCheck CheckHeaderPrefix(std::span<const std::uint8_t> prefix) {
  // Only the magic bytes that have arrived are compared: "SN" passes for now, "SX" is refused at
  // once, and an empty prefix passes.
  std::size_t magicSeen = std::min(prefix.size(), sizeof kMagic);
  if (!std::equal(prefix.begin(), prefix.begin() + static_cast<std::ptrdiff_t>(magicSeen), kMagic)) {
    return Refused(HeaderProblem::Garbled, "the frame does not begin with \"SNDR\"");
  }
  if (prefix.size() > kVersionAt && prefix[kVersionAt] != kVersion) {
    return Refused(HeaderProblem::WrongVersion,
                   "the frame is of version " + std::to_string(prefix[kVersionAt]) +
                       ", not of version " + std::to_string(kVersion));
  }
  if (prefix.size() > kKindAt && !FrameKindFrom(prefix[kKindAt])) {
    return Refused(HeaderProblem::Garbled,
                   "the frame is of unknown kind " + std::to_string(prefix[kKindAt]));
  }
  for (std::size_t at = kReservedAt; at < kLengthAt && at < prefix.size(); ++at) {
    if (prefix[at] != 0) return Refused(HeaderProblem::Garbled, "the frame's reserved bytes are not zero");
  }
  // The length is judged only when all four bytes are there. Exactly 64 MiB (04 00 00 00) is still
  // accepted, one byte more is not.
  if (prefix.size() >= kHeaderLength && ReadLength(prefix) > kMaxPayloadLength) {
    return Refused(HeaderProblem::Oversized,
                   "the frame announces " + std::to_string(ReadLength(prefix)) +
                       " bytes, more than the bound of " + std::to_string(kMaxPayloadLength));
  }
  return HeaderCheck{};
}

FrameHeader ParseHeader(std::span<const std::uint8_t> header) {
  FrameHeader parsed;
  // The plain cast relies on CheckHeaderPrefix having refused unknown kinds.
  parsed.kind = static_cast<FrameKind>(header[kKindAt]);
  parsed.payloadLength = ReadLength(header);
  return parsed;
}

}  // namespace transport::wire
