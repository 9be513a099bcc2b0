// Icons drawn as text, so a picture can be read and changed in its source: every row of the
// drawing is a string with one character per pixel, and a palette gives each character its
// colour (0xAARRGGBB; '.' is always transparent). The drawing is turned into pixels at compile
// time; a row of the wrong length or a character missing from the palette does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace resources {

struct PaletteColour {
  char key;
  std::uint32_t argb;
};

template <std::size_t Width, std::size_t Height>
using IconPixels = std::array<std::uint32_t, Width * Height>;

template <std::size_t Width, std::size_t Height, std::size_t Colours>
constexpr IconPixels<Width, Height> DrawIcon(const char* const (&rows)[Height],
                                             const PaletteColour (&palette)[Colours]) {
  IconPixels<Width, Height> pixels{};
  for (std::size_t y = 0; y < Height; ++y) {
    std::size_t x = 0;
    for (; rows[y][x] != '\0'; ++x) {
      if (x >= Width) throw std::logic_error("icon row longer than the icon");
      std::uint32_t colour = 0;
      bool known = rows[y][x] == '.';
      for (const PaletteColour& entry : palette) {
        if (entry.key == rows[y][x]) {
          colour = entry.argb;
          known = true;
        }
      }
      if (!known) throw std::logic_error("icon character missing from the palette");
      pixels[y * Width + x] = colour;
    }
    if (x != Width) throw std::logic_error("icon row shorter than the icon");
  }
  return pixels;
}

}  // namespace resources
