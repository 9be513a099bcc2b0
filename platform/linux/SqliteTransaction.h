// A transaction on an SqliteDatabase: begun on construction, rolled back on every exit unless
// committed, so a refused or failed piece of work leaves the database as it was. One that writes
// begins IMMEDIATE: the write lock is taken up front and waited for under the busy timeout, so
// two processes never both read and then collide on the write.
#pragma once

namespace win32 {

class SqliteDatabase;

class SqliteTransaction {
 public:
  enum class Kind { kRead, kWrite };

  // Begins the transaction. Throws SqliteError.
  explicit SqliteTransaction(SqliteDatabase& database, Kind kind = Kind::kWrite);
  // Rolls back unless committed.
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  // Makes every change of the transaction durable. Throws SqliteError; the transaction is
  // rolled back when it goes.
  void Commit();

 private:
  SqliteDatabase& database_;
  bool committed_ = false;
};

}  // namespace win32
