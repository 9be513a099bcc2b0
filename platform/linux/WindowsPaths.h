// Where a Windows path lives on this machine. A path that begins with a drive ("c:\...",
// "C:/...") names a file below the drive's folder SendrelDataDirectory()/drives/c; "\" and "/"
// both separate its components, "." is dropped and ".." climbs, but never above the drive's
// root. A drive-relative path ("c:name") counts from the drive's root, since there is no current
// folder per drive. Every other path, POSIX absolute or relative, is used as it stands. Every
// file function of the platform takes its paths through this mapping.
#pragma once

#include <filesystem>

#include "platform/win32/WinTypes.h"

namespace win32 {

// The host path of `windowsPath`, the drive's folder created (owner-only) when missing. Empty
// when the path cannot be mapped: null or empty, not valid UTF-16, or climbing above its drive's
// root; callers then fail with ERROR_PATH_NOT_FOUND.
std::filesystem::path MapToHostPath(LPCWSTR windowsPath);

}  // namespace win32
