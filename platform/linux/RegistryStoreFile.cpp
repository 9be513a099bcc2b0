#include "platform/linux/RegistryStoreFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "platform/linux/SqliteError.h"

namespace win32 {
namespace {

constexpr const char* kRole = "registry store";
constexpr int kBusyTimeoutMilliseconds = 5000;

[[noreturn]] void CannotOpen(const std::filesystem::path& file, int error) {
  throw SqliteError(SQLITE_CANTOPEN, std::string(kRole) + " " + file.string() + ": cannot open: " +
                                         std::generic_category().message(error));
}

// The status of the path itself (a link is not followed); nothing when it does not exist.
std::optional<struct stat> StatusOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return status;
  if (errno != ENOENT) CannotOpen(path, errno);
  return std::nullopt;
}

// True when some write permission is set and the system lets this process write there.
bool MayWrite(const std::filesystem::path& path, const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

bool FolderMayBeWritten(const std::filesystem::path& folder) {
  struct stat status {};
  return ::stat(folder.c_str(), &status) == 0 && MayWrite(folder, status);
}

std::filesystem::path SideFile(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.string() + suffix);
}

bool HoldsData(const std::filesystem::path& path) {
  std::optional<struct stat> status = StatusOf(path);
  return status && status->st_size > 0;
}

// A side file without write permission would make every write fail (SQLite opens it read-only
// and cannot recover the log through it): it gets the store's own permissions back.
void RestoreWritePermission(const std::filesystem::path& side, const struct stat& store) {
  std::optional<struct stat> status = StatusOf(side);
  if (!status || !S_ISREG(status->st_mode) || (status->st_mode & S_IWUSR) != 0) return;
  // When this fails too, SQLite's own failure names the file.
  (void)::chmod(side.c_str(), (store.st_mode & 0666) | S_IRUSR | S_IWUSR);
}

// How a store that may not be written is read without making any side file.
SqliteAccess ReadOnlyAccess(const std::filesystem::path& file) {
  // A rollback journal left by a writer that stopped half-way: SQLite reads it as it is and
  // refuses the store when the journal would have to be rolled back.
  if (HoldsData(SideFile(file, "-journal"))) return SqliteAccess::kReadOnly;
  if (!HoldsData(SideFile(file, "-wal"))) return SqliteAccess::kImmutable;
  if (StatusOf(SideFile(file, "-shm"))) return SqliteAccess::kReadOnly;
  throw SqliteError(SQLITE_READONLY,
                    std::string(kRole) + " " + file.string() +
                        " is read-only, and the changes in its write-ahead log cannot be read "
                        "without making an index file beside it; make it writable once to fold "
                        "them in");
}

}  // namespace

std::unique_ptr<SqliteDatabase> OpenRegistryStoreFile(const std::filesystem::path& file) {
  std::optional<struct stat> status = StatusOf(file);
  SqliteAccess access = SqliteAccess::kReadWrite;
  if (status && MayWrite(file, *status) && FolderMayBeWritten(file.parent_path())) {
    RestoreWritePermission(SideFile(file, "-wal"), *status);
    RestoreWritePermission(SideFile(file, "-shm"), *status);
  } else if (status) {
    access = ReadOnlyAccess(file);
  }
  return std::make_unique<SqliteDatabase>(kRole, file, access, kBusyTimeoutMilliseconds);
}

}  // namespace win32
