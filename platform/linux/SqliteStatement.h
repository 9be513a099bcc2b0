// One prepared SQLite statement, finalised when it goes. Every value reaches the SQL through a
// bound parameter, never through the text of the statement. A failed prepare or bind is kept
// and returned by the next Step, so a chain of binds needs one check. Not thread-safe: used
// under the lock of the connection's owner.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Binds parameter `index` (1-based) to an integer, a UTF-8 text or a blob.
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& BindBlob(int index, std::span<const unsigned char> bytes);

  // Runs the statement one step: SQLITE_ROW, SQLITE_DONE, or an SQLite error code (the first
  // prepare or bind error, when there was one).
  int Step();

  // Runs a statement that returns no rows: SQLITE_OK or an SQLite error code.
  int Run();

  // Columns of the current row; a NULL column reads as 0, "" or no bytes.
  std::int64_t ColumnInt(int column) const;
  std::string ColumnText(int column) const;
  std::vector<unsigned char> ColumnBlob(int column) const;

 private:
  void Remember(int result);

  sqlite3_stmt* statement_ = nullptr;
  int error_ = SQLITE_OK;
};

// Runs a statement without parameters or rows: SQLITE_OK or an SQLite error code.
int ExecuteSql(sqlite3* db, const char* sql);

}  // namespace win32
