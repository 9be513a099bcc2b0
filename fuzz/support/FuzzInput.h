// The encoding of a fuzzing input: a reader that takes the bytes front to back, and the writer
// that builds inputs of the same shape (for seed files). Every read succeeds: past the end a
// number reads as 0 and a run of bytes comes back shorter, so every input means something and
// a harness never checks lengths. A chunk is a 16-bit big-endian length and that many bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzzing {

using ByteSpan = std::span<const std::uint8_t>;

class FuzzInput {
 public:
  explicit FuzzInput(ByteSpan bytes) : bytes_(bytes) {}

  bool empty() const { return bytes_.empty(); }

  std::uint8_t Byte();
  std::uint16_t BigEndian16();
  // At most count bytes.
  ByteSpan Bytes(std::size_t count);
  ByteSpan Chunk();
  std::string ChunkText();
  // Everything that is left.
  ByteSpan Rest();

 private:
  ByteSpan bytes_;
};

class FuzzInputWriter {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void BigEndian16(std::uint16_t value);
  void Bytes(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  // REQUIRES: at most 65535 bytes, which is all a chunk can say.
  void Chunk(ByteSpan bytes);
  void ChunkText(const std::string& text);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace fuzzing
