// Where a Windows path lives on this machine: below the drive folders
// SendrelDataDirectory()/drives/<letter>, after the path is read as Windows reads it
// (WindowsPathSyntax.h). Drive c: always exists, its folder made (owner-only) on first use;
// another drive exists while its folder does. Every folder on the way, the drives folder and
// the drive's own folder included, is opened below the one before it without following a
// symbolic link, so a link anywhere in the path refuses it and a link swapped in meanwhile
// changes nothing. Every file function of the platform takes its paths through here. Safe from
// any thread.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "platform/linux/UniqueFd.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

// The place a Windows path names: the open folder that holds it and its name in that folder,
// "." when the path names a drive's root.
class PathLocation {
 public:
  PathLocation() = default;
  PathLocation(UniqueFd folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}

  // A descriptor of the folder (O_PATH) for the *at() calls, valid while this object lives.
  int folder() const { return folder_.get(); }
  const char* name() const { return name_.c_str(); }

 private:
  UniqueFd folder_;
  std::string name_;
};

// Finds the place `windowsPath` names, the folders on the way opened as above. Returns
// ERROR_SUCCESS with `location` set, an error of ParseWindowsPath, ERROR_PATH_NOT_FOUND (an
// unknown drive, a missing folder, or a file where a folder should be), ERROR_ACCESS_DENIED (a
// symbolic link on the way, or no permission), or another error of the file system. Only
// the folder of drive c: (and the drives folder it is in) is ever created here.
DWORD LocateWindowsPath(LPCWSTR windowsPath, PathLocation& location);

// The host path of `windowsPath`, resolved as above but by name only: nothing is opened or
// created. Empty when the path is refused or names no drive of this machine.
std::filesystem::path MapToHostPath(LPCWSTR windowsPath);

}  // namespace win32
