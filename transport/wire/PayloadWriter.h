// Builds a payload from the wire's primitive fields: unsigned integers in big-endian order,
// and byte strings (texts included) as a 4-byte length followed by the bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "transport/HostTransport.h"

namespace transport::wire {

class PayloadWriter {
 public:
  void U8(std::uint8_t value);
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  // The length (which must fit 32 bits; std::length_error otherwise), then the bytes.
  void Blob(std::span<const std::uint8_t> bytes);
  void Text(std::string_view text);

  // The payload built so far; the writer is empty afterwards.
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

}  // namespace transport::wire
