/*
 * Pulls one frame at a time out of a byte stream. ReadFrame gathers the header, has it checked
 * after every read, then lets Fill collect the payload in steps. Whatever goes wrong on the way
 * leaves through Refused as an outcome with a detail text, and the partly read frame is dropped.
 */
#include "transport/wire/FrameReader.h"

#include <algorithm>
#include <array>

namespace transport::wire {
namespace {

// The payload buffer grows by at most this much per step, ahead of the bytes that arrived.
constexpr std::size_t kGrowthStep = 1024 * 1024;

FrameRead Refused(FrameRead::Outcome outcome, std::string detail) {
  FrameRead read;
  read.outcome = outcome;
  read.detail = std::move(detail);
  return read;
}

// None shares the Garbled result only to complete the switch; ReadFrame calls this after it has
// seen a real problem.
FrameRead::Outcome OutcomeOf(HeaderProblem problem) {
  switch (problem) {
    case HeaderProblem::Oversized:
      return FrameRead::Outcome::Oversized;
    case HeaderProblem::WrongVersion:
      return FrameRead::Outcome::WrongVersion;
    case HeaderProblem::Garbled:
    case HeaderProblem::None:
      break;
  }
  return FrameRead::Outcome::Garbled;
}

std::string EndedInside(std::size_t got, std::size_t wanted, const char* part) {
  return "the connection ended after " + std::to_string(got) + " of the " + std::to_string(wanted) +
         " bytes of a frame's " + part;
}

// Fills buffer[filled, end) from the source; returns the refusal when it could not.
std::optional<FrameRead> Fill(ByteSource& source, std::span<std::uint8_t> buffer, std::size_t& filled,
                              std::size_t wanted, const char* part) {
  while (filled < buffer.size()) {
    SourceRead got = source.Read(buffer.subspan(filled));
    // The failure is tested before the count, since a count of zero alone is taken as the end of
    // the stream.
    if (got.failure) return Refused(FrameRead::Outcome::SourceFailed, *got.failure);
    if (got.count == 0) return Refused(FrameRead::Outcome::Short, EndedInside(filled, wanted, part));
    filled += std::min(got.count, buffer.size() - filled);
  }
  return std::nullopt;
}

}  // namespace

FrameRead ReadFrame(ByteSource& source) {
  std::array<std::uint8_t, kHeaderLength> header{};
  std::size_t filled = 0;
  while (filled < header.size()) {
    SourceRead got = source.Read(std::span(header).subspan(filled));
    if (got.failure) return Refused(FrameRead::Outcome::SourceFailed, *got.failure);
    if (got.count == 0) {
      // An end before the first header byte is a clean end, the default outcome Ended; after 5
      // bytes, say, it is Short.
      if (filled == 0) return FrameRead{};
      return Refused(FrameRead::Outcome::Short, EndedInside(filled, kHeaderLength, "header"));
    }
    filled += std::min(got.count, header.size() - filled);
    // Checking after every read refuses a wrong peer without waiting for all 12 bytes. The last
    // pass sees the whole header, which is what ParseHeader requires.
    HeaderCheck check = CheckHeaderPrefix(std::span(header).first(filled));
    if (check.problem != HeaderProblem::None) return Refused(OutcomeOf(check.problem), check.detail);
  }

  FrameHeader parsed = ParseHeader(header);
  FrameRead read;
  read.outcome = FrameRead::Outcome::Frame;
  read.frame.kind = parsed.kind;
  Bytes& payload = read.frame.payload;
  std::size_t received = 0;
  while (received < parsed.payloadLength) {
    // For a payload of 2.5 MiB the buffer grows to 1, 2 and then 2.5 MiB. Fill completes a step
    // before the next resize, so `received` equals the old size here.
    payload.resize(std::min<std::size_t>(parsed.payloadLength, received + kGrowthStep));
    if (auto refused = Fill(source, payload, received, parsed.payloadLength, "payload")) return *refused;
  }
  return read;
}

}  // namespace transport::wire
