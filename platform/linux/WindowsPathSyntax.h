// How Windows reads a path, before any file is looked at. "\" and "/" both separate names. A
// path names a drive ("c:\x", or "c:x" from the drive's current folder), the current drive's
// root ("\x", and so "/tmp/x" too) or the current folder ("x", "%TEMP%\x": environment
// references are names like any other). No drive has a current folder other than its root and
// the current drive is c:, so every path counts from a drive's root. "." is dropped and ".."
// climbs, stopping at the root as Windows does. "\\?\c:\x" and "\\.\c:\x" are drive paths too.
// Network paths ("\\server\share\x") and devices have no place on this machine.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace win32 {

// A path as Windows resolves it: the drive and the names below the drive's root, in UTF-8.
struct DrivePath {
  char drive = 'c';                // a lower-case ASCII letter
  std::vector<std::string> names;  // none empty, "." or ".."
};

// Reads `windowsPath` into `parsed`. Returns ERROR_SUCCESS, or ERROR_PATH_NOT_FOUND (null,
// empty, or a drive that is not a letter), ERROR_BAD_NETPATH (a network path),
// ERROR_FILE_NOT_FOUND (a device) or ERROR_INVALID_NAME (an unpaired surrogate, or a character
// Windows refuses in names: < > : " | ? * and control characters).
DWORD ParseWindowsPath(LPCWSTR windowsPath, DrivePath& parsed);

}  // namespace win32
