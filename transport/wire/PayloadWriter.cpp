/*
 * Appends fields to one growing buffer, high byte first, in the form PayloadReader expects.
 */
#include "transport/wire/PayloadWriter.h"

#include <limits>
#include <stdexcept>

namespace transport::wire {

void PayloadWriter::U8(std::uint8_t value) { bytes_.push_back(value); }

void PayloadWriter::U16(std::uint16_t value) {
  bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

void PayloadWriter::U32(std::uint32_t value) {
  // The shifts 24, 16, 8 and 0 give 300 as 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PayloadWriter::Blob(std::span<const std::uint8_t> bytes) {
  // The check precedes the first write, so a refused field leaves the payload as it was.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("a field of " + std::to_string(bytes.size()) + " bytes does not fit a frame");
  }
  U32(static_cast<std::uint32_t>(bytes.size()));
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void PayloadWriter::Text(std::string_view text) {
  Blob(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace transport::wire
