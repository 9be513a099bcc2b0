// The resources a Linux resource library carries: the .res image that the resource compiler
// made from the library's script, embedded byte for byte. A resource library is a loadable
// module that exports
//   extern "C" SendrelResourceBytes SendrelResourceImage();
// returning bytes that stay valid as long as the module is loaded and begin on a DWORD boundary,
// as resource data does on Windows. The platform reads every resource out of this image
// (FindResourceW and the rest of platform/win32/Resources.h); nothing else is exported.
#pragma once

#include "platform/win32/WinTypes.h"

struct SendrelResourceBytes {
  const BYTE* data;
  DWORD size;
};

using SendrelResourceImageFunction = SendrelResourceBytes (*)();
inline constexpr const char kSendrelResourceImageSymbol[] = "SendrelResourceImage";
