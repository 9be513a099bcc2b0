// Where a frame reader takes its bytes from: a TLS connection, a socket, or memory in tests.
// A source is used from one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace transport::wire {

struct SourceRead {
  std::size_t count = 0;               // bytes placed at the start of the buffer
  std::optional<std::string> failure;  // set when the source failed (time-out, broken link)
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Waits for bytes and places between 1 and buffer.size() of them in buffer. A count of 0
  // without a failure means the peer ended the stream. REQUIRES: !buffer.empty().
  virtual SourceRead Read(std::span<std::uint8_t> buffer) = 0;
};

// Bytes held in memory, handed out at most `chunk` at a time so tests can show the reader
// copes with bytes arriving piecemeal.
class MemoryByteSource : public ByteSource {
 public:
  // REQUIRES: bytes outlive the source; chunk > 0.
  explicit MemoryByteSource(std::span<const std::uint8_t> bytes, std::size_t chunk = SIZE_MAX);

  SourceRead Read(std::span<std::uint8_t> buffer) override;

  // How many bytes have been handed out.
  std::size_t consumed() const { return consumed_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t chunk_;
  std::size_t consumed_ = 0;
};

}  // namespace transport::wire
