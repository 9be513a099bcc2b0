#include "platform/win32/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/linux/HandleTable.h"
#include "platform/linux/SystemErrors.h"
#include "platform/linux/OpenFile.h"
#include "platform/linux/ShareModeLocks.h"
#include "platform/linux/WindowsPaths.h"

namespace win32 {
namespace {

HandleTable<OpenFile>& OpenFiles() {
  // Never destroyed, so that handles closed by static destructors of other modules still work.
  static auto* table = new HandleTable<OpenFile>;
  return *table;
}

std::shared_ptr<OpenFile> FindOpenFile(HANDLE file) {
  return OpenFiles().Find(reinterpret_cast<std::uintptr_t>(file));
}

// Fails the calling function with `error`; the value lets call sites read "return Fail(...)".
BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// The error of a failed call on the last name of a path; the folders on the way were there.
DWORD ErrorAtLastName(int posixError) {
  return posixError == ENOENT ? ERROR_FILE_NOT_FOUND : ErrorFromErrno(posixError);
}

int OpenNoFollow(const PathLocation& at, int flags) {
  int fd;
  do {
    fd = ::openat(at.folder(), at.name(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// What CreateFileW was asked for, in the terms of this platform.
struct OpenRequest {
  DataAccess access;
  DWORD shareMode;
  DWORD disposition;
  bool writeThrough;
};

// The result of opening the path: the descriptor, and whether the file was there before.
struct OpenedPath {
  UniqueFd fd;
  bool existed = false;
  int error = 0;
};

bool Truncates(DWORD disposition) {
  return disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING;
}

bool Writes(const OpenRequest& request) {
  return request.access.write || Truncates(request.disposition);
}

// Opens or creates the file without truncating it: truncation waits until the share modes of
// other opens have agreed to it. Creation and "it was there" are told apart with O_EXCL, so a
// file that appears or vanishes meanwhile is retried rather than misjudged.
OpenedPath OpenPath(const PathLocation& path, const OpenRequest& request) {
  const bool writable = Writes(request);
  int flags = request.access.read && writable ? O_RDWR : writable ? O_WRONLY : O_RDONLY;
  if (request.writeThrough) flags |= O_DSYNC;

  OpenedPath opened;
  if (request.disposition == OPEN_EXISTING || request.disposition == TRUNCATE_EXISTING) {
    opened.fd = UniqueFd(OpenNoFollow(path, flags));
    opened.existed = true;
  } else if (request.disposition == CREATE_NEW) {
    opened.fd = UniqueFd(OpenNoFollow(path, flags | O_CREAT | O_EXCL));
  } else {
    for (int attempt = 0; attempt < 8 && !opened.fd.valid(); ++attempt) {
      opened.fd = UniqueFd(OpenNoFollow(path, flags | O_CREAT | O_EXCL));
      opened.existed = false;
      if (opened.fd.valid() || errno != EEXIST) break;
      opened.fd = UniqueFd(OpenNoFollow(path, flags));
      opened.existed = true;
      if (!opened.fd.valid() && errno != ENOENT) break;
    }
  }
  if (!opened.fd.valid()) opened.error = errno;
  return opened;
}

// A name of a file with more than one: its other names may lie outside the drive folders.
bool HasOtherNames(const struct stat& status) {
  return !S_ISLNK(status.st_mode) && status.st_nlink > 1;
}

// Only regular files are opened: a folder, a device or a pipe is refused, never blocked on;
// and a file that has other names is not written.
DWORD CheckOpenedFile(int fd, bool writes) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return ErrorFromErrno(errno);
  if (!S_ISREG(status.st_mode)) return ERROR_ACCESS_DENIED;
  if (writes && HasOtherNames(status)) return ERROR_ACCESS_DENIED;
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return ErrorFromErrno(errno);
  return ERROR_SUCCESS;
}

bool ValidRequest(const OpenRequest& request) {
  constexpr DWORD kShareBits = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  if ((request.shareMode & ~kShareBits) != 0) return false;
  if (request.disposition < CREATE_NEW || request.disposition > TRUNCATE_EXISTING) return false;
  return request.disposition != TRUNCATE_EXISTING || request.access.write;
}

DataAccess AccessFrom(DWORD desiredAccess) {
  constexpr DWORD kFileReadData = 0x0001;
  constexpr DWORD kFileWriteData = 0x0002;
  const bool all = (desiredAccess & GENERIC_ALL) != 0;
  return {all || (desiredAccess & (GENERIC_READ | kFileReadData)) != 0,
          all || (desiredAccess & (GENERIC_WRITE | kFileWriteData)) != 0};
}

HANDLE FailOpen(DWORD error) {
  SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

// The new position of a SetFilePointer move, or an error; no overflow is possible.
DWORD TargetPosition(int fd, std::int64_t distance, DWORD moveMethod, std::int64_t& target) {
  std::int64_t origin = 0;
  if (moveMethod == FILE_CURRENT) {
    off_t current = ::lseek(fd, 0, SEEK_CUR);
    if (current < 0) return ErrorFromErrno(errno);
    origin = current;
  } else if (moveMethod == FILE_END) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return ErrorFromErrno(errno);
    origin = status.st_size;
  } else if (moveMethod != FILE_BEGIN) {
    return ERROR_INVALID_PARAMETER;
  }
  if (__builtin_add_overflow(origin, distance, &target)) return ERROR_INVALID_PARAMETER;
  return target < 0 ? ERROR_NEGATIVE_SEEK : ERROR_SUCCESS;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the file to be deleted, for taking part in the share-mode protocol; -1 when it is a
// symbolic link or cannot be opened (errno tells which).
int OpenForDeletion(const PathLocation& path) {
  int fd = OpenNoFollow(path, O_RDONLY);
  if (fd < 0 && errno == EACCES) fd = OpenNoFollow(path, O_WRONLY);
  return fd;
}

// Internal result of one deletion attempt: the path was given another file meanwhile.
constexpr DWORD kReplacedMeanwhile = 0xFFFFFFFFu;

// Folders are not deleted here, nor a name of a file that has other names.
DWORD CheckDeletable(const struct stat& status) {
  return S_ISDIR(status.st_mode) || HasOtherNames(status) ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
}

DWORD Unlink(const PathLocation& path) {
  return ::unlinkat(path.folder(), path.name(), 0) == 0 ? ERROR_SUCCESS : ErrorAtLastName(errno);
}

// Unlinks the opened file under the share gate, after checking that no open refuses deletion
// and that the path still names the file whose share modes were checked.
DWORD DeleteOpenedFile(const PathLocation& path, int fd) {
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) return ErrorFromErrno(errno);
  if (DWORD error = CheckDeletable(opened); error != ERROR_SUCCESS) return error;
  ShareGate gate(fd);
  if (!gate.held()) return ErrorFromErrno(errno);
  if (DWORD error = CheckDeletionShared(fd); error != ERROR_SUCCESS) return error;
  struct stat named {};
  if (::fstatat(path.folder(), path.name(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    return ErrorAtLastName(errno);
  }
  if (!SameFile(opened, named)) return kReplacedMeanwhile;
  return Unlink(path);
}

DWORD DeleteOnce(const PathLocation& path) {
  UniqueFd fd(OpenForDeletion(path));
  if (fd.valid()) return DeleteOpenedFile(path, fd.get());
  // A symbolic link is deleted itself; a file that cannot be opened has no open to share with.
  if (errno != ELOOP && errno != EACCES && errno != EPERM) return ErrorAtLastName(errno);
  struct stat named {};
  if (::fstatat(path.folder(), path.name(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    return ErrorAtLastName(errno);
  }
  if (DWORD error = CheckDeletable(named); error != ERROR_SUCCESS) return error;
  return Unlink(path);
}

}  // namespace
}  // namespace win32

using namespace win32;

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                   LPSECURITY_ATTRIBUTES security, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile) {
  if (fileName == nullptr) return FailOpen(ERROR_INVALID_PARAMETER);
  const OpenRequest request{AccessFrom(desiredAccess), shareMode, creationDisposition,
                            (flagsAndAttributes & FILE_FLAG_WRITE_THROUGH) != 0};
  if (!ValidRequest(request)) return FailOpen(ERROR_INVALID_PARAMETER);
  PathLocation path;
  if (DWORD error = LocateWindowsPath(fileName, path); error != ERROR_SUCCESS) {
    return FailOpen(error);
  }

  OpenedPath opened = OpenPath(path, request);
  if (!opened.fd.valid()) return FailOpen(ErrorAtLastName(opened.error));
  if (DWORD error = CheckOpenedFile(opened.fd.get(), Writes(request)); error != ERROR_SUCCESS) {
    return FailOpen(error);
  }

  const bool truncates = opened.existed && Truncates(creationDisposition);
  const DataAccess held = request.access;
  if (held.read || held.write) {
    DataAccess checked = held;
    checked.write = checked.write || truncates;  // emptying a file is writing to it
    DWORD error = AcquireShareMode(opened.fd.get(), held.read, checked, held, shareMode);
    if (error != ERROR_SUCCESS) return FailOpen(error);
  }
  if (truncates && ::ftruncate(opened.fd.get(), 0) != 0) return FailOpen(ErrorFromErrno(errno));

  auto file = std::make_shared<OpenFile>(std::move(opened.fd), held.read, held.write);
  HANDLE handle = reinterpret_cast<HANDLE>(OpenFiles().Add(std::move(file)));
  const bool reportsExisting = opened.existed && (creationDisposition == CREATE_ALWAYS ||
                                                  creationDisposition == OPEN_ALWAYS);
  SetLastError(reportsExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead,
              LPOVERLAPPED overlapped) {
  if (bytesRead != nullptr) *bytesRead = 0;
  auto open = FindOpenFile(file);
  if (!open) return Fail(ERROR_INVALID_HANDLE);
  if (overlapped != nullptr || (buffer == nullptr && bytesToRead > 0)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (!open->canRead()) return Fail(ERROR_ACCESS_DENIED);
  auto* bytes = static_cast<char*>(buffer);
  DWORD total = 0;
  while (total < bytesToRead) {
    ssize_t count = ::read(open->fd(), bytes + total, bytesToRead - total);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Fail(ERROR_READ_FAULT);
    if (count == 0) break;
    total += static_cast<DWORD>(count);
  }
  if (bytesRead != nullptr) *bytesRead = total;
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
               LPOVERLAPPED overlapped) {
  if (bytesWritten != nullptr) *bytesWritten = 0;
  auto open = FindOpenFile(file);
  if (!open) return Fail(ERROR_INVALID_HANDLE);
  if (overlapped != nullptr || (buffer == nullptr && bytesToWrite > 0)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (!open->canWrite()) return Fail(ERROR_ACCESS_DENIED);
  const auto* bytes = static_cast<const char*>(buffer);
  DWORD total = 0;
  while (total < bytesToWrite) {
    ssize_t count = ::write(open->fd(), bytes + total, bytesToWrite - total);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (bytesWritten != nullptr) *bytesWritten = total;
      return Fail(count < 0 && (errno == ENOSPC || errno == EDQUOT) ? ERROR_DISK_FULL
                                                                    : ERROR_WRITE_FAULT);
    }
    total += static_cast<DWORD>(count);
  }
  if (bytesWritten != nullptr) *bytesWritten = total;
  return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD moveMethod) {
  auto open = FindOpenFile(file);
  if (!open) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_SET_FILE_POINTER;
  }
  std::int64_t move = distance;
  if (distanceHigh != nullptr) {
    move = static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<DWORD>(*distanceHigh)) << 32) |
                                     static_cast<DWORD>(distance));
  }
  std::int64_t target = 0;
  DWORD error = TargetPosition(open->fd(), move, moveMethod, target);
  if (error == ERROR_SUCCESS && distanceHigh == nullptr && target >= INVALID_SET_FILE_POINTER) {
    error = ERROR_INVALID_PARAMETER;  // the position would not fit the 32-bit result
  }
  if (error == ERROR_SUCCESS && ::lseek(open->fd(), static_cast<off_t>(target), SEEK_SET) < 0) {
    error = ErrorFromErrno(errno);
  }
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return INVALID_SET_FILE_POINTER;
  }
  if (distanceHigh != nullptr) *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(target) >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(target);
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh) {
  auto open = FindOpenFile(file);
  struct stat status {};
  if (!open || ::fstat(open->fd(), &status) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  auto size = static_cast<std::uint64_t>(status.st_size);
  if (sizeHigh != nullptr) *sizeHigh = static_cast<DWORD>(size >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size);
}

BOOL FlushFileBuffers(HANDLE file) {
  auto open = FindOpenFile(file);
  if (!open) return Fail(ERROR_INVALID_HANDLE);
  if (!open->canWrite()) return Fail(ERROR_ACCESS_DENIED);
  if (::fsync(open->fd()) != 0) return Fail(ERROR_WRITE_FAULT);
  return TRUE;
}

BOOL CloseHandle(HANDLE object) {
  if (!OpenFiles().Remove(reinterpret_cast<std::uintptr_t>(object))) {
    return Fail(ERROR_INVALID_HANDLE);
  }
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR fileName) {
  if (fileName == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  PathLocation path;
  if (DWORD error = LocateWindowsPath(fileName, path); error != ERROR_SUCCESS) return Fail(error);
  DWORD error = kReplacedMeanwhile;
  for (int attempt = 0; attempt < 4 && error == kReplacedMeanwhile; ++attempt) {
    error = DeleteOnce(path);
  }
  if (error == kReplacedMeanwhile) error = ERROR_SHARING_VIOLATION;
  if (error != ERROR_SUCCESS) return Fail(error);
  return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR fileName) {
  PathLocation path;
  DWORD error = LocateWindowsPath(fileName, path);
  struct stat status {};
  if (error == ERROR_SUCCESS &&
      ::fstatat(path.folder(), path.name(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    error = ErrorAtLastName(errno);
  }
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return INVALID_FILE_ATTRIBUTES;
  }
  if (S_ISLNK(status.st_mode)) return FILE_ATTRIBUTE_REPARSE_POINT;
  if (S_ISDIR(status.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  if ((status.st_mode & S_IWUSR) == 0) return FILE_ATTRIBUTE_READONLY;
  return FILE_ATTRIBUTE_NORMAL;
}

BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES security) {
  PathLocation path;
  if (DWORD error = LocateWindowsPath(pathName, path); error != ERROR_SUCCESS) return Fail(error);
  if (::mkdirat(path.folder(), path.name(), 0700) != 0) {
    return Fail(errno == EEXIST ? ERROR_ALREADY_EXISTS
                : errno == ENOENT ? ERROR_PATH_NOT_FOUND
                                  : ErrorFromErrno(errno));
  }
  return TRUE;
}
