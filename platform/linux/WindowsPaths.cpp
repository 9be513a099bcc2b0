/*
 * Turns parsed Windows paths into places below the drive folders, in two ways. LocateWindowsPath
 * walks down with open descriptors, from the data folder through the drives folder and the drive's
 * own folder to the parent of the last name, each step relative to the folder just opened.
 * MapToHostPath only joins names into a path and checks the drive.
 */
#include "platform/linux/WindowsPaths.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <exception>

#include "platform/linux/StateDirectories.h"
#include "platform/linux/SystemErrors.h"
#include "platform/linux/WindowsPathSyntax.h"

namespace win32 {
namespace {

constexpr char kAlwaysPresentDrive = 'c';
constexpr const char* kDrivesFolder = "drives";

// Looks at the entry itself, not at what a link points to; a failed lookup counts as no link.
bool IsSymbolicLink(int folder, const char* name) {
  struct stat status {};
  return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

// Opens the folder `name` in `parent` for the *at() calls, never through a symbolic link; when
// `makeWhenMissing`, a missing folder is made first, owner-only.
DWORD OpenFolderIn(int parent, const char* name, bool makeWhenMissing, UniqueFd& folder) {
  // EEXIST is no failure, as another thread or process may have made the folder first. It also
  // comes up for a file or a link of that name, which the open below then refuses.
  if (makeWhenMissing && ::mkdirat(parent, name, 0700) != 0 && errno != EEXIST) {
    return errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno);
  }
  int fd;
  do {
    fd = ::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) {
    folder = UniqueFd(fd);
    return ERROR_SUCCESS;
  }
  const int error = errno;
  if (error == ENOENT) return ERROR_PATH_NOT_FOUND;
  // The open can report a link and a plain file alike as ENOTDIR, so a second look tells them
  // apart. It chooses only the error code; the folder stays refused either way.
  if (error == ENOTDIR || error == ELOOP) {
    return IsSymbolicLink(parent, name) ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND;
  }
  return ErrorFromErrno(error);
}

// The user's data folder is the user's own choice: it is the one folder opened by its path.
DWORD OpenDataFolder(UniqueFd& folder) {
  std::filesystem::path data;
  try {
    data = SendrelDataDirectory();
  } catch (const std::exception&) {
    return ERROR_PATH_NOT_FOUND;
  }
  int fd;
  do {
    fd = ::open(data.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return ERROR_PATH_NOT_FOUND;
  folder = UniqueFd(fd);
  return ERROR_SUCCESS;
}

// For c: both the drives folder and the letter's folder are made when missing. For another drive
// neither is, so a missing one gives ERROR_PATH_NOT_FOUND.
DWORD OpenDriveFolder(char drive, UniqueFd& folder) {
  UniqueFd data;
  if (DWORD error = OpenDataFolder(data); error != ERROR_SUCCESS) return error;
  const bool alwaysPresent = drive == kAlwaysPresentDrive;
  UniqueFd drives;
  if (DWORD error = OpenFolderIn(data.get(), kDrivesFolder, alwaysPresent, drives);
      error != ERROR_SUCCESS) {
    return error;
  }
  const char letter[2] = {drive, '\0'};
  return OpenFolderIn(drives.get(), letter, alwaysPresent, folder);
}

}  // namespace

DWORD LocateWindowsPath(LPCWSTR windowsPath, PathLocation& location) {
  DrivePath parsed;
  if (DWORD error = ParseWindowsPath(windowsPath, parsed); error != ERROR_SUCCESS) return error;
  UniqueFd folder;
  if (DWORD error = OpenDriveFolder(parsed.drive, folder); error != ERROR_SUCCESS) return error;
  if (parsed.names.empty()) {
    location = PathLocation(std::move(folder), ".");
    return ERROR_SUCCESS;
  }
  // Stops before the last name: for "c:\a\b\f.txt" it opens "a" and "b" and leaves "f.txt"
  // unexamined, so the name may be one that does not exist yet.
  for (std::size_t at = 0; at + 1 < parsed.names.size(); ++at) {
    UniqueFd next;
    if (DWORD error = OpenFolderIn(folder.get(), parsed.names[at].c_str(), false, next);
        error != ERROR_SUCCESS) {
      return error;
    }
    folder = std::move(next);
  }
  location = PathLocation(std::move(folder), parsed.names.back());
  return ERROR_SUCCESS;
}

std::filesystem::path MapToHostPath(LPCWSTR windowsPath) {
  DrivePath parsed;
  if (ParseWindowsPath(windowsPath, parsed) != ERROR_SUCCESS) return {};
  std::filesystem::path mapped;
  try {
    mapped = SendrelDataDirectory() / kDrivesFolder / std::string(1, parsed.drive);
  } catch (const std::exception&) {
    return {};
  }
  std::error_code ignored;
  // Drive c: passes unchecked because it counts as present before its folder is made.
  // symlink_status does not follow links, so a drive folder that is a link is no drive.
  if (parsed.drive != kAlwaysPresentDrive &&
      !std::filesystem::is_directory(std::filesystem::symlink_status(mapped, ignored))) {
    return {};
  }
  // No name holds a "/", so none can act as an absolute path and replace what is joined so far.
  for (const std::string& name : parsed.names) mapped /= name;
  return mapped;
}

}  // namespace win32
