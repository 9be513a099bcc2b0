// The failure of an SQLite database: SQLite's extended result code, and a message in words that
// names the database by its role and file and says what failed and why.
#pragma once

#include <stdexcept>
#include <string>

namespace win32 {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  // SQLite's extended result code (SQLITE_CANTOPEN, SQLITE_IOERR_READ, ...).
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace win32
