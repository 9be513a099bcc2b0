// The frame layout spoken between the program-call component and sendrel-hostd. A frame is a
// 12-byte header and a payload: "SNDR", the version, the kind, two reserved zero bytes and the
// payload length as 4 big-endian bytes. Both sides refuse anything else before reading on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace transport::wire {

inline constexpr std::uint8_t kMagic[4] = {'S', 'N', 'D', 'R'};
inline constexpr std::uint8_t kVersion = 1;
inline constexpr std::size_t kHeaderLength = 12;
// Large enough for a share list of 65535 extended entries as the host writes them, small
// enough that a garbled length cannot make a receiver hold gigabytes.
inline constexpr std::uint32_t kMaxPayloadLength = 64u * 1024u * 1024u;

enum class FrameKind : std::uint8_t {
  SignOnRequest = 1,
  SignOnReply = 2,
  DescribeRequest = 3,
  DescribeReply = 4,
  CallRequest = 5,
  CallReply = 6,
};

// "sign-on request", "call reply", ...; "unknown" for a value outside the enumeration.
const char* FrameKindName(FrameKind kind);

// The kind for a header byte, or nothing when no kind has that value.
std::optional<FrameKind> FrameKindFrom(std::uint8_t value);

struct FrameHeader {
  FrameKind kind = FrameKind::SignOnRequest;
  std::uint32_t payloadLength = 0;
};

// Why a header is refused; None while every field seen so far is right.
enum class HeaderProblem { None, Garbled, WrongVersion, Oversized };

struct HeaderCheck {
  HeaderProblem problem = HeaderProblem::None;
  std::string detail;  // empty for None; else what was wrong, readable
};

// Checks the fields that are complete in `prefix` (the first bytes of a header, at most
// kHeaderLength of them), so that a peer speaking something else is refused as soon as its
// first bytes arrive.
HeaderCheck CheckHeaderPrefix(std::span<const std::uint8_t> prefix);

// The header's fields. REQUIRES: `header` holds kHeaderLength bytes that CheckHeaderPrefix found
// without a problem.
FrameHeader ParseHeader(std::span<const std::uint8_t> header);

}  // namespace transport::wire
