#include "platform/linux/SqliteTransaction.h"

#include "platform/linux/SqliteDatabase.h"

namespace win32 {

SqliteTransaction::SqliteTransaction(SqliteDatabase& database, Kind kind) : database_(database) {
  database_.Execute(kind == Kind::kWrite ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
  // SQLite may have rolled back already (after a full disk, for one): only an open one is undone.
  if (!committed_ && database_.InTransaction()) {
    sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void SqliteTransaction::Commit() {
  database_.Execute("COMMIT");
  committed_ = true;
}

}  // namespace win32
