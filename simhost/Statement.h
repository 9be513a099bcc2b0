// A compiled SQLite statement with its parameters bound by 1-based position. Text is bound and
// read as UTF-8. Step() answers true while a row is ready; Reset() makes the statement ready to
// run again with new bindings, which is how bulk inserts reuse one compiled statement.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace simhost {

class Database;

class Statement {
 public:
  Statement(const Database& database, sqlite3_stmt* statement);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int position, std::int64_t value);
  Statement& Bind(int position, std::string_view text);
  Statement& Bind(int position, const char* text) { return Bind(position, std::string_view(text)); }
  Statement& BindBlob(int position, std::span<const std::uint8_t> bytes);
  Statement& BindNull(int position);

  // Runs the statement to its next row: true when a row is ready, false when done.
  // Throws StoreError on failure, naming the constraint for a refused insert.
  bool Step();
  // Runs a statement that yields no rows. Throws StoreError.
  void Run();
  // Like Run, but answers false instead of throwing when a UNIQUE or PRIMARY KEY constraint
  // refused the row.
  bool RunUnlessDuplicate();
  // Clears the bindings' results so the statement can run again.
  void Reset();

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::vector<std::uint8_t> Blob(int column) const;
  bool IsNull(int column) const;

 private:
  const Database* database_;
  sqlite3_stmt* statement_;
};

}  // namespace simhost
