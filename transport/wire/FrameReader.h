// Reads whole frames from a byte source. It asks the source for no more than the frame in hand
// still lacks, so it never consumes bytes past the frame it returns, and it refuses a header as
// soon as the bytes that arrived show it is wrong. A payload buffer grows as bytes arrive, so
// a length in a header never reserves memory by itself.
#pragma once

#include <string>

#include "transport/wire/ByteSource.h"
#include "transport/wire/Frame.h"

namespace transport::wire {

struct FrameRead {
  enum class Outcome {
    Frame,         // `frame` holds a whole frame
    Ended,         // the stream ended cleanly before a frame began
    Short,         // the stream ended inside a frame
    Oversized,     // the header announces more than kMaxPayloadLength
    Garbled,       // bad magic, unknown kind or reserved bytes not zero
    WrongVersion,  // a version other than kVersion
    SourceFailed,  // the source failed (time-out, broken connection)
  };
  Outcome outcome = Outcome::Ended;
  Frame frame;
  std::string detail;  // empty for Frame and Ended; else what went wrong, readable

  bool ok() const { return outcome == Outcome::Frame; }
};

// One frame from the source. After any outcome but Frame the stream is out of step and should
// be closed. REQUIRES: source is used by nobody else meanwhile.
FrameRead ReadFrame(ByteSource& source);

}  // namespace transport::wire
