/*
 * Wraps one prepared statement so that callers bind parameters, step through rows and read columns
 * without handling SQLite result codes. The bind methods pass their result through Bound, which
 * returns the statement so that calls can be chained; failures go to the database's Fail. A usual
 * round is to bind, read columns while Step answers true, then Reset before binding again.
 */
#include "platform/linux/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/linux/SqliteDatabase.h"

namespace win32 {

SqliteStatement::SqliteStatement(const SqliteDatabase& database, sqlite3_stmt* statement)
    : database_(&database), statement_(statement) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

// The source is left with a null statement, which sqlite3_finalize ignores, so the statement is
// finalised once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::Bound(int result) {
  if (result != SQLITE_OK) database_->Fail("cannot bind a parameter");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int position, std::int64_t value) {
  return Bound(sqlite3_bind_int64(statement_, position, value));
}

SqliteStatement& SqliteStatement::Bind(int position, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
  // before Step.
  return Bound(sqlite3_bind_text64(statement_, position, text.data(), text.size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8));
}

SqliteStatement& SqliteStatement::BindBlob(int position, std::span<const std::uint8_t> bytes) {
  // SQLite binds a null pointer as NULL, so an empty blob needs a pointer of its own.
  static const std::uint8_t kNothing = 0;
  const void* data = bytes.empty() ? &kNothing : bytes.data();
  return Bound(sqlite3_bind_blob64(statement_, position, data, bytes.size(), SQLITE_TRANSIENT));
}

SqliteStatement& SqliteStatement::BindNull(int position) {
  return Bound(sqlite3_bind_null(statement_, position));
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  database_->Fail("statement failed");
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

bool SqliteStatement::RunUnlessDuplicate() {
  int result = SQLITE_ROW;
  while (result == SQLITE_ROW) result = sqlite3_step(statement_);
  if (result == SQLITE_DONE) return true;
  // These are extended codes: a connection reporting plain ones would give SQLITE_CONSTRAINT, and
  // a duplicate would end in Fail.
  if (result == SQLITE_CONSTRAINT_UNIQUE || result == SQLITE_CONSTRAINT_PRIMARYKEY) return false;
  database_->Fail("statement failed");
}

void SqliteStatement::Reset() {
  // The result is ignored because sqlite3_reset repeats the error of the last step. Bindings
  // survive a reset, hence the separate clearing, after which a parameter not bound again is NULL.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::Text(int column) const {
  // The text is fetched before its size because the fetch may convert the value to UTF-8, and the
  // count must be of that form. The count also keeps embedded NULs.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::vector<std::uint8_t> SqliteStatement::Blob(int column) const {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  if (data == nullptr) return {};
  return std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(statement_, column));
}

}  // namespace win32
