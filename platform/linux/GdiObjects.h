// The GDI objects the window system hands out: logical fonts (made or stock), each a handle
// that never repeats, and the LOGFONTW behind it.
#pragma once

#include "platform/win32/Fonts.h"

namespace win32 {

// The description of a font handle, or null when it is not a font.
const LOGFONTW* FontDescription(HGDIOBJ font);

}  // namespace win32
