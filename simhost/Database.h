// One open SQLite connection to the host's database file. Opening sets the busy timeout (other
// processes may hold the file), write-ahead logging and foreign keys. Every failure throws
// StoreError with SQLite's own reason and the file name. Used from one thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace simhost {

class Statement;

class Database {
 public:
  // Opens (creating when missing) the database file. Throws StoreError.
  explicit Database(const std::filesystem::path& file);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one or more statements without parameters (schema, pragmas). Throws StoreError.
  void Execute(std::string_view sql);

  // Compiles one statement for binding and stepping. Throws StoreError.
  Statement Prepare(std::string_view sql);

  // The rowid of the last row inserted on this connection.
  std::int64_t LastInsertId() const;
  // The rows the last INSERT, UPDATE or DELETE on this connection changed.
  std::int64_t ChangedRows() const;

  // Throws StoreError with "what: <SQLite's message>" for a failed SQLite result code.
  [[noreturn]] void Fail(std::string_view what) const;

  sqlite3* handle() const { return handle_.get(); }
  const std::filesystem::path& file() const { return file_; }

 private:
  struct Close {
    void operator()(sqlite3* handle) const;
  };

  std::unique_ptr<sqlite3, Close> handle_;
  std::filesystem::path file_;
};

}  // namespace simhost
