// How the registry store's file is opened. A store this process may write (the file, or for a
// new store its folder, has write permission, and the system lets the process write there) is
// opened to read and write. Any other store is opened to read only and without making a single
// side file: SQLite would give a write-ahead log or its index the permissions of the read-only
// file, and every later writer would fail on them. A store made read-only by taking away its
// write permission counts as read-only for every user, the superuser included.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/linux/SqliteDatabase.h"

namespace win32 {

// The store at `file`, open. Read-only, it is opened immutable when no write-ahead log holds
// changes beyond the file, or with the log and its index as they are when both are there; a log
// without its index cannot be read without making one, which is refused. Throws SqliteError.
std::unique_ptr<SqliteDatabase> OpenRegistryStoreFile(const std::filesystem::path& file);

}  // namespace win32
