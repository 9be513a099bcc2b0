// A transaction on an SQLite connection: begun on construction (IMMEDIATE for one that writes,
// so the write lock is taken up front and waits under the busy timeout instead of failing
// half-way), rolled back on every exit unless committed.
#pragma once

#include <sqlite3.h>

#include "platform/linux/SqliteStatement.h"

namespace win32 {

class SqliteTransaction {
 public:
  SqliteTransaction(sqlite3* db, bool writes)
      : db_(db), status_(ExecuteSql(db, writes ? "BEGIN IMMEDIATE" : "BEGIN")) {}
  ~SqliteTransaction() { RollBackIfOpen(); }
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  // SQLITE_OK when the transaction began.
  int status() const { return status_; }

  // Commits; on failure the transaction is rolled back. SQLITE_OK or an SQLite error code.
  int Commit() {
    int result = ExecuteSql(db_, "COMMIT");
    if (result != SQLITE_OK) RollBackIfOpen();
    return result;
  }

 private:
  void RollBackIfOpen() {
    if (status_ == SQLITE_OK && sqlite3_get_autocommit(db_) == 0) ExecuteSql(db_, "ROLLBACK");
  }

  sqlite3* db_;
  int status_;
};

}  // namespace win32
