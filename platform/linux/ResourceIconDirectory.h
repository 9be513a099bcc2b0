// The directory of an icon resource (RT_GROUP_ICON): a GRPICONDIR (reserved 0, type 1 for
// icons, count) followed by one 14-byte GRPICONDIRENTRY per image (width, height, colour count,
// reserved, planes, bit count, bytes in the image, and the RT_ICON number of the image), and
// the choice of the image that best fits a size.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace win32 {

struct IconDirectoryEntry {
  int width = 0;  // 1 to 256 (a stored 0 means 256)
  int height = 0;
  int colourCount = 0;
  int bitCount = 0;
  WORD iconId = 0;  // the RT_ICON resource that holds the image
};

// The entries of an icon directory; nothing when it is damaged, is not an icon directory or
// lists no image.
std::optional<std::vector<IconDirectoryEntry>> ReadIconDirectory(std::span<const BYTE> bytes);

// The entry whose size is nearest to width x height (the sum of both differences); between
// equally near ones the larger, which shrinks better than a smaller one grows, and then the
// one with the most colours. `entries` is not empty.
const IconDirectoryEntry& BestIconEntry(const std::vector<IconDirectoryEntry>& entries, int width,
                                        int height);

}  // namespace win32
