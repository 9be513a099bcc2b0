// wire_frames: the frame reader and the payload decoders of the host's wire over any bytes, as
// either side of a connection receives them. Beyond "no crash": the reader never takes more
// bytes than arrived, a frame it returns is re-encoded to exactly the bytes it took, and a
// payload a decoder accepts is re-encoded to exactly itself, so no two byte strings decode to
// the same value and nothing in a payload goes unread.
//
// Input: one byte choosing how many bytes the source hands out per read (1 to 256), then the
// stream.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/support/Invariant.h"
#include "transport/wire/FrameReader.h"
#include "transport/wire/Messages.h"

namespace {

using fuzzing::Require;
using namespace transport::wire;

template <typename T>
void CheckRoundTrip(std::span<const std::uint8_t> payload, Decoded<T> (*decode)(std::span<const std::uint8_t>),
                    transport::Bytes (*encode)(const T&), const char* what) {
  Decoded<T> decoded = decode(payload);
  Require(decoded.ok() != !decoded.error.empty(), "a decoder gave both a value and an error, or neither");
  if (!decoded.ok()) return;
  transport::Bytes again = encode(*decoded.value);
  Require(again.size() == payload.size() && std::equal(again.begin(), again.end(), payload.begin()), what);
}

void CheckPayload(const Frame& frame) {
  std::span<const std::uint8_t> payload = frame.payload;
  switch (frame.kind) {
    case FrameKind::SignOnRequest:
      return CheckRoundTrip(payload, &DecodeSignOnRequest, &EncodeSignOnRequest, "sign-on request re-encoded differently");
    case FrameKind::SignOnReply:
      return CheckRoundTrip(payload, &DecodeSignOnReply, &EncodeSignOnReply, "sign-on reply re-encoded differently");
    case FrameKind::DescribeRequest:
      return CheckRoundTrip(payload, &DecodeDescribeRequest, &EncodeDescribeRequest, "describe request re-encoded differently");
    case FrameKind::DescribeReply:
      return CheckRoundTrip(payload, &DecodeDescribeReply, &EncodeDescribeReply, "describe reply re-encoded differently");
    case FrameKind::CallRequest:
      return CheckRoundTrip(payload, &DecodeCallRequest, &EncodeCallRequest, "call request re-encoded differently");
    case FrameKind::CallReply:
      return CheckRoundTrip(payload, &DecodeCallReply, &EncodeCallReply, "call reply re-encoded differently");
  }
  Require(false, "the reader returned a frame of no known kind");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t chunk = std::size_t{data[0]} + 1;
  std::span<const std::uint8_t> stream(data + 1, size - 1);
  MemoryByteSource source(stream, chunk);
  std::size_t taken = 0;
  while (true) {
    FrameRead read = ReadFrame(source);
    Require(source.consumed() <= stream.size(), "the reader took more bytes than arrived");
    if (!read.ok()) {
      Require(read.outcome == FrameRead::Outcome::Ended || !read.detail.empty(), "a refusal without a reason");
      Require(read.outcome != FrameRead::Outcome::Ended || source.consumed() == stream.size(),
              "the stream was taken for ended before its end");
      return 0;
    }
    transport::Bytes encoded = EncodeFrame(read.frame.kind, read.frame.payload);
    Require(source.consumed() - taken == encoded.size(), "the reader took bytes past the frame");
    Require(std::equal(encoded.begin(), encoded.end(), stream.begin() + static_cast<std::ptrdiff_t>(taken)),
            "a frame re-encoded differently from the bytes it was read from");
    taken = source.consumed();
    CheckPayload(read.frame);
  }
}
