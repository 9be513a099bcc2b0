// The tables of the host's database and their version. The version is kept in SQLite's
// user_version: 0 is a new, empty file; a file written by a newer program is refused rather
// than misread.
#pragma once

namespace simhost {

class Database;

// The schema version this program writes and reads.
inline constexpr int kHostSchemaVersion = 1;

// Inside a write transaction: creates the tables of a new database and answers true (the
// caller then seeds it), or checks the version of an existing one and answers false.
// Throws StoreError for a database of an unknown version.
bool PrepareHostSchema(Database& database);

// Drops and recreates every table, inside the caller's transaction.
void RecreateHostSchema(Database& database);

}  // namespace simhost
