// The frame reader over bytes that arrive whole, piecemeal, short, oversized, garbled or of
// another version: it returns whole frames, refuses the rest with the right outcome, and never
// takes a byte past the frame it is reading.
#include <gtest/gtest.h>

#include "transport/wire/FrameReader.h"

namespace {

using transport::Bytes;
using namespace transport::wire;
using Outcome = FrameRead::Outcome;

// Builds the 12-byte header by hand, not with EncodeFrame, so that a test can give it values a
// correct sender would not write. The length goes in big-endian: 258 comes out as 0, 0, 1, 2.
Bytes Header(std::uint8_t version, std::uint8_t kind, std::uint8_t reserved, std::uint32_t length) {
  return Bytes{'S', 'N', 'D', 'R', version, kind, reserved, 0,
               static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
               static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A source that fails after handing out its bytes, as a connection that times out does.
class FailingAfter : public ByteSource {
 public:
  explicit FailingAfter(Bytes bytes) : bytes_(std::move(bytes)), memory_(bytes_) {}
  SourceRead Read(std::span<std::uint8_t> buffer) override {
    SourceRead read = memory_.Read(buffer);
    // The stored bytes are handed out first; the failure shows only on a read that yields none, in
    // place of a plain end.
    if (read.count == 0) read.failure = "no reply within 5 seconds";
    return read;
  }

 private:
  // Declared before memory_, and so built first: memory_ is made from this member, not from the
  // argument that was moved away.
  Bytes bytes_;
  MemoryByteSource memory_;
};

TEST(FrameReaderTest, EncodedFramesComeBackWholeEvenWhenTheyArriveByteByByte) {
  Bytes first = EncodeFrame(FrameKind::CallRequest, Bytes{1, 2, 3, 4, 5});
  Bytes second = EncodeFrame(FrameKind::SignOnReply, Bytes{});
  Bytes stream = Concat(first, second);
  // The first frame is 12 + 5 = 17 bytes, so steady reads of 5 do not line up with the end of its
  // header; SIZE_MAX puts no limit on a read.
  for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, SIZE_MAX}) {
    MemoryByteSource source(stream, chunk);
    FrameRead a = ReadFrame(source);
    ASSERT_TRUE(a.ok()) << a.detail;
    EXPECT_EQ(a.frame.kind, FrameKind::CallRequest);
    EXPECT_EQ(a.frame.payload, (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(source.consumed(), first.size()) << "the reader took bytes of the next frame";
    FrameRead b = ReadFrame(source);
    ASSERT_TRUE(b.ok()) << b.detail;
    EXPECT_EQ(b.frame.kind, FrameKind::SignOnReply);
    EXPECT_TRUE(b.frame.payload.empty());
    // An end exactly between frames is Ended, not Short.
    EXPECT_EQ(ReadFrame(source).outcome, Outcome::Ended);
  }
}

TEST(FrameReaderTest, APayloadAtTheBoundIsReadAndOneByteMoreIsRefusedUnread) {
  Bytes atBound = Concat(Header(1, 6, 0, kMaxPayloadLength), Bytes(kMaxPayloadLength, 0x5A));
  MemoryByteSource source(atBound);
  FrameRead read = ReadFrame(source);
  ASSERT_TRUE(read.ok()) << read.detail;
  EXPECT_EQ(read.frame.payload.size(), kMaxPayloadLength);

  // The header promises one byte more than the bound but only 64 follow; the length alone must
  // decide, before any payload is read.
  Bytes above = Concat(Header(1, 6, 0, kMaxPayloadLength + 1), Bytes(64, 0));
  MemoryByteSource aboveSource(above);
  EXPECT_EQ(ReadFrame(aboveSource).outcome, Outcome::Oversized);
  EXPECT_EQ(aboveSource.consumed(), kHeaderLength);
}

struct RefusedCase {
  const char* name;
  Bytes bytes;
  Outcome outcome;
  std::size_t consumedAtMost;  // the reader stops as soon as it can tell
};

TEST(FrameReaderTest, BadInputIsRefusedWithoutReadingOn) {
  // 12 header bytes and 4 of payload make 16, so the cuts below stop one byte before the header's
  // end (11), right after it (12) and one byte before the payload's end (15).
  const Bytes good = EncodeFrame(FrameKind::DescribeRequest, Bytes{9, 9, 9, 9});
  // The row with the small s also carries version 0, yet must come out Garbled: the magic is
  // judged before the version.
  const RefusedCase cases[] = {
      {"ends inside the magic", Bytes{'S', 'N'}, Outcome::Short, 2},
      {"ends inside the header", Bytes(good.begin(), good.begin() + 11), Outcome::Short, 11},
      {"ends inside the payload", Bytes(good.begin(), good.end() - 1), Outcome::Short, good.size() - 1},
      {"header only, payload missing", Bytes(good.begin(), good.begin() + 12), Outcome::Short, 12},
      {"wrong magic at once", Bytes{'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P'}, Outcome::Garbled, 10},
      {"magic case differs", Concat(Bytes{'s', 'N', 'D', 'R'}, Bytes(8, 0)), Outcome::Garbled, 12},
      {"version 2", Concat(Header(2, 5, 0, 0), good), Outcome::WrongVersion, 12},
      {"version 0", Header(0, 5, 0, 0), Outcome::WrongVersion, 12},
      {"kind 0", Header(1, 0, 0, 0), Outcome::Garbled, 12},
      {"kind 7", Header(1, 7, 0, 0), Outcome::Garbled, 12},
      {"reserved not zero", Header(1, 5, 1, 0), Outcome::Garbled, 12},
      {"length far above the bound", Concat(Header(1, 5, 0, 0xFFFFFFFF), Bytes(100, 0)), Outcome::Oversized, 12},
  };
  for (const RefusedCase& c : cases) {
    for (std::size_t chunk : {std::size_t{1}, SIZE_MAX}) {
      SCOPED_TRACE(std::string(c.name) + (chunk == 1 ? ", byte by byte" : ", at once"));
      MemoryByteSource source(c.bytes, chunk);
      FrameRead read = ReadFrame(source);
      EXPECT_EQ(read.outcome, c.outcome) << read.detail;
      EXPECT_FALSE(read.detail.empty());
      EXPECT_LE(source.consumed(), c.consumedAtMost);
    }
  }
}

TEST(FrameReaderTest, AGarbledMagicIsRefusedFromItsFirstByteWhenBytesTrickleIn) {
  Bytes http{'G', 'E', 'T', ' ', '/'};
  MemoryByteSource source(http, 1);
  EXPECT_EQ(ReadFrame(source).outcome, Outcome::Garbled);
  // The G already differs from the magic's S, so the other four bytes stay in the source.
  EXPECT_EQ(source.consumed(), 1u);
}

TEST(FrameReaderTest, ASourceFailureIsReportedWithItsText) {
  Bytes good = EncodeFrame(FrameKind::CallReply, Bytes{1, 2, 3});
  // The source fails before any byte, inside the header and one byte before the payload's end (14
  // of 15); even with nothing read the outcome is SourceFailed, not Ended.
  for (std::size_t cut : {std::size_t{0}, std::size_t{6}, good.size() - 1}) {
    FailingAfter source(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
    FrameRead read = ReadFrame(source);
    EXPECT_EQ(read.outcome, Outcome::SourceFailed) << cut;
    EXPECT_EQ(read.detail, "no reply within 5 seconds");
  }
}

// The sender keeps the same bound as the reader, so it cannot produce a frame the other side would
// refuse as Oversized.
TEST(FrameReaderTest, EncodingRefusesAPayloadAboveTheBound) {
  Bytes big(kMaxPayloadLength + 1);
  EXPECT_THROW(EncodeFrame(FrameKind::CallReply, big), std::length_error);
}

}  // namespace
