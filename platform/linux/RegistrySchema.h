// The tables of the registry store and their version, kept in SQLite's user_version: 0 is a new,
// empty file; a file of another version, or without the root key, is refused rather than
// misread.
#pragma once

#include <cstdint>

namespace win32 {

class SqliteDatabase;

// The row id of the root key, HKEY_CURRENT_USER.
inline constexpr std::int64_t kRegistryRootId = 1;

// Makes the tables of a new store and turns on write-ahead logging, or checks those of an
// existing one; a store opened read-only is only checked. Throws SqliteError.
void PrepareRegistrySchema(SqliteDatabase& database);

}  // namespace win32
