// The pictures behind icon handles. LoadImageW copies an icon out of its module into this
// process-wide store: a shared icon once per module file, name and size, so its handle stays
// valid after the module is released (a dialog keeps its icon although the library that held it
// is gone); any other until DestroyIcon. Presenters read the picture through IconImageOf.
#pragma once

#include "platform/linux/ResourceIconBitmap.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

// The picture of an icon handle from LoadImageW or LoadIconW, or null for any other value.
const IconImage* IconImageOf(HICON icon);

}  // namespace win32
