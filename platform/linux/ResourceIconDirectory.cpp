#include "platform/linux/ResourceIconDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "platform/linux/ResourceReader.h"

namespace win32 {
namespace {

constexpr WORD kIconDirectoryType = 1;

int StoredSize(BYTE stored) { return stored == 0 ? 256 : stored; }

// The colour depth an entry stands for: its bit count, or for entries that give only a colour
// count, the bits that count needs.
int DepthOf(const IconDirectoryEntry& entry) {
  if (entry.bitCount != 0) return entry.bitCount;
  int depth = 0;
  while ((1 << depth) < entry.colourCount) ++depth;
  return depth;
}

}  // namespace

std::optional<std::vector<IconDirectoryEntry>> ReadIconDirectory(std::span<const BYTE> bytes) {
  ResourceReader reader(bytes);
  const WORD reserved = reader.Word();
  const WORD type = reader.Word();
  const WORD count = reader.Word();
  if (!reader.ok() || reserved != 0 || type != kIconDirectoryType || count == 0) {
    return std::nullopt;
  }
  std::vector<IconDirectoryEntry> entries;
  for (WORD i = 0; i < count && reader.ok(); ++i) {
    IconDirectoryEntry entry;
    entry.width = StoredSize(reader.Byte());
    entry.height = StoredSize(reader.Byte());
    entry.colourCount = reader.Byte();
    reader.Byte();  // reserved
    reader.Word();  // planes
    entry.bitCount = reader.Word();
    reader.Dword();  // bytes in the image: the RT_ICON resource has its own size
    entry.iconId = reader.Word();
    entries.push_back(entry);
  }
  if (!reader.ok()) return std::nullopt;
  return entries;
}

const IconDirectoryEntry& BestIconEntry(const std::vector<IconDirectoryEntry>& entries, int width,
                                        int height) {
  // Smaller keys are better: nearness, then size, then colours.
  auto key = [&](const IconDirectoryEntry& entry) {
    return std::make_tuple(std::abs(entry.width - width) + std::abs(entry.height - height),
                           -(entry.width * entry.height), -DepthOf(entry));
  };
  return *std::min_element(
      entries.begin(), entries.end(),
      [&](const IconDirectoryEntry& a, const IconDirectoryEntry& b) { return key(a) < key(b); });
}

}  // namespace win32
