/*
 * Decodes one uncompressed icon image into top-down 0xAARRGGBB pixels and resizes finished
 * pictures. ReadIconBitmap takes the header, palette, colour rows and mask rows from a single
 * ResourceReader, so the reads must stay in the order the data is stored in. A first pass turns
 * colour rows into pixels and notes whether any alpha was met; a second applies the mask, unless a
 * 32-bit image brought its own alpha. StretchIcon shares no state with the decoding.
 */
#include "platform/linux/ResourceIconBitmap.h"

#include <algorithm>

#include "platform/linux/ResourceReader.h"

namespace win32 {
namespace {

constexpr DWORD kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr DWORD kRgbCompression = 0;   // BI_RGB
constexpr LONG kLargestIcon = 256;
constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

struct BitmapLayout {
  UINT width = 0;
  UINT height = 0;
  UINT bitCount = 0;
  DWORD coloursUsed = 0;
};

// Rounds the bits of a row up to whole 32-bit units: 17 pixels at 1 bit give (17 + 31) / 32 = 1
// unit, so 4 bytes, and 33 pixels give 8.
std::size_t RowBytes(UINT width, UINT bitCount) {
  return (std::size_t{width} * bitCount + 31) / 32 * 4;
}

bool IsPng(std::span<const BYTE> bytes) {
  return bytes.size() >= sizeof kPngSignature &&
         std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

std::optional<BitmapLayout> ReadLayout(ResourceReader& reader) {
  const DWORD headerSize = reader.Dword();
  const LONG width = static_cast<LONG>(reader.Dword());
  const LONG doubledHeight = static_cast<LONG>(reader.Dword());
  const WORD planes = reader.Word();
  BitmapLayout layout;
  layout.bitCount = reader.Word();
  const DWORD compression = reader.Dword();
  reader.Dword();  // image size
  reader.Dword();  // horizontal resolution
  reader.Dword();  // vertical resolution
  layout.coloursUsed = reader.Dword();
  reader.Dword();  // important colours
  // After a 40-byte header this leaves the position where it is. A smaller size would move it back
  // into fields already read, but the check below refuses such a header before anything more is
  // read.
  reader.Seek(headerSize);  // a larger header (BITMAPV5HEADER) adds fields not needed here
  const bool knownDepth = layout.bitCount == 1 || layout.bitCount == 4 || layout.bitCount == 8 ||
                          layout.bitCount == 24 || layout.bitCount == 32;
  // The bound on coloursUsed keeps ReadPalette's writes inside its table: at 4 bits 16 colours
  // pass and 17 are refused. The size limits also keep the row arithmetic small, at most 1024 x
  // 256 colour bytes.
  if (!reader.ok() || headerSize < kInfoHeaderSize || planes != 1 || !knownDepth ||
      compression != kRgbCompression || width < 1 || width > kLargestIcon || doubledHeight < 2 ||
      doubledHeight > 2 * kLargestIcon ||
      (layout.bitCount <= 8 && layout.coloursUsed > (1u << layout.bitCount))) {
    return std::nullopt;
  }
  layout.width = static_cast<UINT>(width);
  layout.height = static_cast<UINT>(doubledHeight / 2);
  return layout;
}

std::vector<std::uint32_t> ReadPalette(ResourceReader& reader, const BitmapLayout& layout) {
  if (layout.bitCount > 8) return {};
  // A stored count of 0 means a full table. The vector has 2^bitCount entries in either case, zero
  // beyond those read, so a pixel index past a short table still lands inside it.
  const DWORD count = layout.coloursUsed != 0 ? layout.coloursUsed : 1u << layout.bitCount;
  std::vector<std::uint32_t> palette(1u << layout.bitCount, 0);
  for (DWORD i = 0; i < count; ++i) {
    const BYTE blue = reader.Byte();
    const BYTE green = reader.Byte();
    const BYTE red = reader.Byte();
    reader.Byte();  // reserved
    palette[i] = std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
  }
  return palette;
}

// The colour of pixel x of a colour row, 0xAARRGGBB with the alpha a 32-bit image gives.
std::uint32_t ColourAt(std::span<const BYTE> row, UINT x, const BitmapLayout& layout,
                       const std::vector<std::uint32_t>& palette) {
  switch (layout.bitCount) {
    case 32: {
      const BYTE* p = &row[std::size_t{x} * 4];
      return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 |
             p[0];
    }
    case 24: {
      const BYTE* p = &row[std::size_t{x} * 3];
      return std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
    default: {
      const std::size_t bit = std::size_t{x} * layout.bitCount;
      // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 3 starts at bit 12,
      // which is byte 1 with shift 8 - 4 - 4 = 0, the low half.
      const UINT shift = 8 - layout.bitCount - bit % 8;
      const UINT index = (row[bit / 8] >> shift) & ((1u << layout.bitCount) - 1);
      return palette[index];
    }
  }
}

// A set bit means transparent. Pixel 10 is read from byte 1 with shift 7 - 2 = 5.
bool MaskedOut(std::span<const BYTE> maskRow, UINT x) {
  return (maskRow[x / 8] >> (7 - x % 8)) & 1;
}

}  // namespace

std::optional<IconImage> ReadIconBitmap(std::span<const BYTE> bytes) {
  if (IsPng(bytes)) return std::nullopt;
  ResourceReader reader(bytes);
  auto layout = ReadLayout(reader);
  if (!layout) return std::nullopt;
  const std::vector<std::uint32_t> palette = ReadPalette(reader, *layout);
  const std::size_t colourRow = RowBytes(layout->width, layout->bitCount);
  const std::size_t maskRow = RowBytes(layout->width, 1);
  std::span<const BYTE> colours = reader.Bytes(colourRow * layout->height);
  std::span<const BYTE> mask = reader.Bytes(maskRow * layout->height);
  // One check covers the palette and both blocks of rows, so it has to come before the first pixel
  // is taken from them.
  if (!reader.ok()) return std::nullopt;

  IconImage image;
  image.width = layout->width;
  image.height = layout->height;
  image.pixels.resize(std::size_t{image.width} * image.height);
  bool anyAlpha = false;
  for (UINT y = 0; y < image.height; ++y) {
    const std::size_t stored = image.height - 1 - y;  // rows are kept bottom up
    for (UINT x = 0; x < image.width; ++x) {
      std::uint32_t colour =
          ColourAt(colours.subspan(stored * colourRow, colourRow), x, *layout, palette);
      anyAlpha = anyAlpha || (colour >> 24) != 0;
      image.pixels[std::size_t{y} * image.width + x] = colour;
    }
  }
  // ColourAt leaves the alpha at 0 below 32 bits, so those images need the mask pass to become
  // visible at all, as does a 32-bit image whose alpha is 0 throughout.
  if (layout->bitCount == 32 && anyAlpha) return image;
  for (UINT y = 0; y < image.height; ++y) {
    std::span<const BYTE> row = mask.subspan((image.height - 1 - y) * maskRow, maskRow);
    for (UINT x = 0; x < image.width; ++x) {
      std::uint32_t& pixel = image.pixels[std::size_t{y} * image.width + x];
      pixel = MaskedOut(row, x) ? 0 : (pixel | 0xFF000000u);
    }
  }
  return image;
}

IconImage StretchIcon(const IconImage& image, UINT width, UINT height) {
  if (image.width == width && image.height == height) return image;
  IconImage stretched;
  stretched.width = width;
  stretched.height = height;
  stretched.pixels.resize(std::size_t{width} * height);
  for (UINT y = 0; y < height; ++y) {
    // Rounding down keeps the source row below image.height: shrinking 48 rows to 32, row 31 reads
    // 31 * 48 / 32 = 46. The product is taken in size_t so that it is not cut to the width of
    // UINT.
    const std::size_t fromY = std::size_t{y} * image.height / height;
    for (UINT x = 0; x < width; ++x) {
      const std::size_t fromX = std::size_t{x} * image.width / width;
      stretched.pixels[std::size_t{y} * width + x] = image.pixels[fromY * image.width + fromX];
    }
  }
  return stretched;
}

}  // namespace win32
