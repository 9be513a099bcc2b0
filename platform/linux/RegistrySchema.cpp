#include "platform/linux/RegistrySchema.h"

#include <sqlite3.h>

#include <string>

#include "platform/linux/SqliteDatabase.h"
#include "platform/linux/SqliteError.h"
#include "platform/linux/SqliteTransaction.h"

namespace win32 {
namespace {

constexpr int kSchemaVersion = 1;

constexpr const char* kCreateSchema = R"sql(
CREATE TABLE keys(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  parent INTEGER,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  class TEXT NOT NULL DEFAULT '',
  last_write INTEGER NOT NULL DEFAULT 0,
  UNIQUE(parent, folded));
CREATE TABLE key_values(
  key INTEGER NOT NULL,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  type INTEGER NOT NULL,
  data BLOB NOT NULL,
  UNIQUE(key, folded));
INSERT INTO keys(id, parent, name, folded)
  VALUES(1, NULL, 'HKEY_CURRENT_USER', 'HKEY_CURRENT_USER');
PRAGMA user_version = 1;
)sql";

// Checks the version of the tables; false for a new, empty file.
bool HasOurTables(SqliteDatabase& database) {
  const int version = database.UserVersion();
  if (version == 0) return false;
  if (version != kSchemaVersion) {
    database.Refuse(SQLITE_NOTADB, "has schema version " + std::to_string(version) +
                                       ", but this program knows only version " +
                                       std::to_string(kSchemaVersion));
  }
  return true;
}

void RequireRoot(SqliteDatabase& database) {
  SqliteStatement root =
      database.Prepare("SELECT count(*) FROM keys WHERE id = ?1 AND parent IS NULL");
  root.Bind(1, kRegistryRootId);
  if (!root.Step() || root.Int(0) != 1) database.Refuse(SQLITE_CORRUPT, "has no root key");
}

void CheckReadOnly(SqliteDatabase& database) {
  SqliteTransaction transaction(database, SqliteTransaction::Kind::kRead);
  if (!HasOurTables(database)) {
    database.Refuse(SQLITE_READONLY, "holds no registry yet and is read-only");
  }
  RequireRoot(database);
}

void CreateOrCheck(SqliteDatabase& database) {
  {
    // One immediate transaction, so of two processes opening a new file exactly one makes it.
    SqliteTransaction transaction(database);
    if (!HasOurTables(database)) database.Execute(kCreateSchema);
    RequireRoot(database);
    transaction.Commit();
  }
  try {
    // Readers then never wait for a writer.
    database.Execute("PRAGMA journal_mode = WAL");
  } catch (const SqliteError&) {
    // A store that cannot switch now keeps its journal mode; it still works.
  }
}

}  // namespace

void PrepareRegistrySchema(SqliteDatabase& database) {
  if (database.access() == SqliteAccess::kReadWrite) {
    CreateOrCheck(database);
  } else {
    CheckReadOnly(database);
  }
}

}  // namespace win32
