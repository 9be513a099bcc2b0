// One open connection to an SQLite database file, closed when it goes. Opening sets the busy
// timeout (other processes may hold the file) and SQLite's extended result codes. Every failure
// throws SqliteError with a message that names the database by its role and file, what failed
// and SQLite's reason (with the operating system's, when it has one). Statements and
// transactions borrow the connection and must not outlive it. Used from one thread at a time.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/linux/SqliteStatement.h"

namespace win32 {

// How a database file is opened.
enum class SqliteAccess {
  // Reads and writes; a missing file is made owner-only first, and never through a link
  // planted in its place (SQLite gives its side files the permissions of the file).
  kReadWrite,
  // Reads only. SQLite still makes the index of a write-ahead log when there is a log and no
  // index, so this is for a file whose side files, if any, are there already.
  kReadOnly,
  // Reads only a file that nobody changes meanwhile: no locks, no side files read or made.
  kImmutable,
};

class SqliteDatabase {
 public:
  // Opens `file` as `role` ("registry store") names it in messages. Throws SqliteError.
  SqliteDatabase(std::string role, const std::filesystem::path& file, SqliteAccess access,
                 int busyTimeoutMilliseconds);
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs one or more statements without parameters or rows (schema, pragmas). Throws.
  void Execute(std::string_view sql);

  // Compiles one statement for binding and stepping. Throws.
  SqliteStatement Prepare(std::string_view sql);

  // The schema version the file keeps in SQLite's user_version (0 for a new file). Throws.
  int UserVersion();

  // The rowid of the last row inserted on this connection.
  std::int64_t LastInsertId() const;
  // The rows the last INSERT, UPDATE or DELETE on this connection changed.
  std::int64_t ChangedRows() const;
  // True while a transaction is open on this connection.
  bool InTransaction() const;

  // Throws SqliteError "<role> <file>: <what>: <SQLite's reason>" for the connection's last
  // failed call.
  [[noreturn]] void Fail(std::string_view what) const;
  // Throws SqliteError "<role> <file> <finding>" with `code`, for what this program found wrong
  // with the database itself (a schema it does not know, a write to a read-only store).
  [[noreturn]] void Refuse(int code, std::string_view finding) const;

  sqlite3* handle() const { return handle_.get(); }
  const std::filesystem::path& file() const { return file_; }
  SqliteAccess access() const { return access_; }

 private:
  struct Close {
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
  };

  [[noreturn]] void Throw(int code, std::string_view what, std::string_view reason) const;

  std::string role_;
  std::filesystem::path file_;
  SqliteAccess access_;
  std::unique_ptr<sqlite3, Close> handle_;
};

}  // namespace win32
