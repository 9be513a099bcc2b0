/*
 * Reads all come down to Bytes, which cuts a view off the front of what is left, so returned spans
 * point into the caller's buffer and last only as long as it does.
 */
#include "fuzz/support/FuzzInput.h"

#include <algorithm>
#include <stdexcept>

namespace fuzzing {

std::uint8_t FuzzInput::Byte() {
  ByteSpan one = Bytes(1);
  return one.empty() ? 0 : one[0];
}

std::uint16_t FuzzInput::BigEndian16() {
  // The high byte is read in its own statement because | does not fix the order of its operands.
  // Bytes 01 02 give 0x0102; a lone 01 gives 0x0100.
  std::uint16_t high = Byte();
  return static_cast<std::uint16_t>((high << 8) | Byte());
}

ByteSpan FuzzInput::Bytes(std::size_t count) {
  ByteSpan taken = bytes_.first(std::min(count, bytes_.size()));
  bytes_ = bytes_.subspan(taken.size());
  return taken;
}

ByteSpan FuzzInput::Chunk() { return Bytes(BigEndian16()); }

std::string FuzzInput::ChunkText() {
  ByteSpan text = Chunk();
  return std::string(text.begin(), text.end());
}

ByteSpan FuzzInput::Rest() { return Bytes(bytes_.size()); }

void FuzzInputWriter::BigEndian16(std::uint16_t value) {
  Byte(static_cast<std::uint8_t>(value >> 8));
  Byte(static_cast<std::uint8_t>(value & 0xFF));
}

void FuzzInputWriter::Chunk(ByteSpan bytes) {
  // Checked before the cast, which would turn a length of 65536 into 0.
  if (bytes.size() > 0xFFFF) {
    throw std::length_error("a chunk of " + std::to_string(bytes.size()) +
                            " bytes is longer than a fuzzing input can say");
  }
  BigEndian16(static_cast<std::uint16_t>(bytes.size()));
  Bytes(bytes);
}

void FuzzInputWriter::ChunkText(const std::string& text) {
  Chunk(ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace fuzzing
