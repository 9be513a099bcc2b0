// Where the client's resource libraries lie: the directory to which a message library's file
// name ("HKRUMNSS.DLL") is appended. It is $SENDREL_RESOURCE_DIR when that is set and not
// empty, else the platform's default (the directory the build installs them to on Linux, the
// folder mri beside the component's DLL on Windows); it ends with a separator. It is empty
// when neither names one (on Windows, when the component cannot name its own DLL): a caller
// must then load nothing rather than append a file name to it, as LoadMessageLibrary does.
#pragma once

#include <string>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

// The directory text, zero-terminated; valid until the next call on the same thread.
const WCHAR* PcMessageLibraryDirectory();

namespace programcall {

// The same directory as a string.
win32::WideString ResourceDirectory();

// The library `fileName` ("HKRUMNSS.DLL") from that directory, loaded; null when it will not
// load or the directory is unknown, so a bare name never goes to the loader's search path.
HMODULE LoadMessageLibrary(const WCHAR* fileName);

}  // namespace programcall
