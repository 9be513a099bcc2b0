// The picture of one icon image (an RT_ICON resource, as a .ico file holds it): a
// BITMAPINFOHEADER whose height counts both masks, the colour table of a palette image, the
// colour (XOR) rows and the 1-bit transparency (AND) rows, each row padded to a DWORD and the
// rows stored bottom up. Images of 1, 4, 8, 24 and 32 bits per pixel are read; a 32-bit image
// carries its own alpha, unless every alpha is 0, when the AND mask decides as for the others.
// Images compressed as PNG are not read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace win32 {

struct IconImage {
  UINT width = 0;
  UINT height = 0;
  std::vector<std::uint32_t> pixels;  // row by row from the top, 0xAARRGGBB
};

// The picture of an icon image; nothing when the data is damaged or of a kind not read.
std::optional<IconImage> ReadIconBitmap(std::span<const BYTE> bytes);

// The picture stretched or shrunk to width x height (each at least 1), pixel by nearest pixel.
IconImage StretchIcon(const IconImage& image, UINT width, UINT height);

}  // namespace win32
