// The tables of the host's database and their version. The version is kept in SQLite's
// user_version: 0 is a new, empty file; a file written by a newer program is refused rather
// than misread.
#pragma once

namespace win32 {
class SqliteDatabase;
}

namespace simhost {

// The schema version this program writes and reads.
inline constexpr int kHostSchemaVersion = 4;

// Inside a write transaction: creates the tables of a new database and answers true (the
// caller then seeds it), or checks the version of an existing one and answers false; a
// database of an earlier version is brought up to this one first, keeping what it holds.
// Throws win32::SqliteError for a database of an unknown version.
bool PrepareHostSchema(win32::SqliteDatabase& database);

// Drops and recreates every table, inside the caller's transaction.
void RecreateHostSchema(win32::SqliteDatabase& database);

}  // namespace simhost
