// Where the resource libraries lie when nobody says otherwise, and how that platform ends a
// directory: a platform's own answer (PcResourceDirectoryDefault.cpp on Linux, where the build
// names the directory it installs them to; PcResourceDirectoryDefaultWindows.cpp on Windows,
// where they lie in mri\ beside the component's own DLL).
#pragma once

#include "platform/extras/TextEdges.h"

namespace programcall {

// The default resource directory; it may lack its final separator, and is empty when the
// platform cannot tell where the component lies.
win32::WideString DefaultResourceDirectory();

// True when the character ends a directory on this platform.
bool IsDirectorySeparator(WCHAR ch);

// The separator appended to a directory that lacks one.
WCHAR DirectorySeparator();

}  // namespace programcall
