// One compiled SQLite statement of an SqliteDatabase, finalised when it goes; it must not
// outlive its database. Every value reaches the SQL through a parameter bound by its 1-based
// position, never through the text of the statement; text is bound and read as UTF-8. Every
// failure throws SqliteError. Reset() readies the statement to run again with new bindings,
// which is how bulk inserts reuse one compiled statement.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace win32 {

class SqliteDatabase;

class SqliteStatement {
 public:
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&&) = delete;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int position, std::int64_t value);
  SqliteStatement& Bind(int position, std::string_view text);
  SqliteStatement& Bind(int position, const char* text) {
    return Bind(position, std::string_view(text));
  }
  // A blob, an empty one included (it stays a blob, not NULL).
  SqliteStatement& BindBlob(int position, std::span<const std::uint8_t> bytes);
  SqliteStatement& BindNull(int position);

  // Runs the statement to its next row: true when a row is ready, false when it is done.
  bool Step();
  // Runs a statement to its end, whatever rows it yields.
  void Run();
  // Like Run, but answers false instead of throwing when a UNIQUE or PRIMARY KEY constraint
  // refused the row.
  bool RunUnlessDuplicate();
  // Readies the statement to run again, its bindings cleared.
  void Reset();

  // Columns of the current row; a NULL column reads as 0, "" or no bytes.
  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::vector<std::uint8_t> Blob(int column) const;

 private:
  friend class SqliteDatabase;
  SqliteStatement(const SqliteDatabase& database, sqlite3_stmt* statement);

  // Throws for a bind that SQLite refused.
  SqliteStatement& Bound(int result);

  const SqliteDatabase* database_;
  sqlite3_stmt* statement_;
};

}  // namespace win32
