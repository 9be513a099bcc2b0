// The pictures behind icon handles. LoadIconW copies an icon out of its resource library into
// this process-wide store, once per library file and icon number, so a handle stays valid after
// the library is released (a dialog keeps its icon although the library that held it is gone).
// Presenters read the picture through IconImageOf.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace win32 {

struct IconImage {
  UINT width = 0;
  UINT height = 0;
  std::vector<std::uint32_t> pixels;  // row by row from the top, 0xAARRGGBB
  std::u16string name;                // what the picture shows, for presenters that cannot draw
};

// The picture of an icon handle from LoadIconW, or null for any other value.
const IconImage* IconImageOf(HICON icon);

}  // namespace win32
