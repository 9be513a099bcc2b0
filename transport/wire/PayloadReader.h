// Reads a payload's primitive fields, every read checked against the bytes that are there. The
// first read that would pass the end fails the reader for good: later reads give zeros and
// empty strings, and failed() tells the caller to refuse the payload.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "transport/HostTransport.h"

namespace transport::wire {

class PayloadReader {
 public:
  // REQUIRES: payload outlives the reader.
  explicit PayloadReader(std::span<const std::uint8_t> payload) : payload_(payload) {}

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  Bytes Blob();
  std::string Text();

  // A count of items that each take at least `minimumItemLength` bytes: a count the remaining
  // bytes cannot hold fails the reader, so no caller reserves room for items that are not there.
  std::uint32_t Count(std::size_t minimumItemLength);

  // Fails the reader with the reason, unless it has failed already.
  void Fail(std::string reason);

  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  bool atEnd() const { return offset_ == payload_.size(); }
  std::size_t remaining() const { return payload_.size() - offset_; }

 private:
  // The next `length` bytes, or an empty span after failing the reader.
  std::span<const std::uint8_t> Take(std::size_t length);

  std::span<const std::uint8_t> payload_;
  std::size_t offset_ = 0;
  std::string failure_;
};

}  // namespace transport::wire
