/*
 * Hands out a block of memory piece by piece, keeping its place between reads.
 */
#include "transport/wire/ByteSource.h"

#include <algorithm>

namespace transport::wire {

MemoryByteSource::MemoryByteSource(std::span<const std::uint8_t> bytes, std::size_t chunk)
    : bytes_(bytes), chunk_(chunk) {}

SourceRead MemoryByteSource::Read(std::span<std::uint8_t> buffer) {
  // Ten bytes with a chunk of 4 come as 4, 4, 2, then 0, the end.
  std::size_t count = std::min({buffer.size(), chunk_, bytes_.size() - consumed_});
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(consumed_), count, buffer.begin());
  consumed_ += count;
  return SourceRead{count, std::nullopt};
}

}  // namespace transport::wire
