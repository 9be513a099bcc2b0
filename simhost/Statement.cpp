/*
 * Wraps one prepared SQLite statement: values are bound, rows are stepped through and columns of
 * the current row are read. Failed binds and steps go to the Database, which must outlive the
 * statement because only a pointer to it is kept. After stepping, Reset has to come before the
 * next Bind, since SQLite refuses to bind on a statement still in progress.
 */
#include "simhost/Statement.h"

#include <sqlite3.h>

#include "simhost/Database.h"

namespace simhost {

Statement::Statement(const Database& database, sqlite3_stmt* statement)
    : database_(&database), statement_(statement) {}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), statement_(other.statement_) {
  // Finalizing null does nothing, so only the new owner frees the statement.
  other.statement_ = nullptr;
}

Statement& Statement::Bind(int position, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, position, value) != SQLITE_OK) database_->Fail("cannot bind");
  return *this;
}

Statement& Statement::Bind(int position, std::string_view text) {
  if (sqlite3_bind_text(statement_, position, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    database_->Fail("cannot bind");
  }
  return *this;
}

Statement& Statement::BindBlob(int position, std::span<const std::uint8_t> bytes) {
  if (sqlite3_bind_blob(statement_, position, bytes.data(), static_cast<int>(bytes.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    database_->Fail("cannot bind");
  }
  return *this;
}

Statement& Statement::BindNull(int position) {
  if (sqlite3_bind_null(statement_, position) != SQLITE_OK) database_->Fail("cannot bind");
  return *this;
}

bool Statement::Step() {
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  database_->Fail("statement failed");
}

void Statement::Run() {
  while (Step()) {
  }
}

bool Statement::RunUnlessDuplicate() {
  int result = sqlite3_step(statement_);
  if (result == SQLITE_DONE || result == SQLITE_ROW) return true;
  // These are extended result codes, which sqlite3_step returns only on a connection that has them
  // enabled.
  if (result == SQLITE_CONSTRAINT_UNIQUE || result == SQLITE_CONSTRAINT_PRIMARYKEY) return false;
  database_->Fail("statement failed");
}

void Statement::Reset() {
  // The result is ignored because sqlite3_reset merely repeats the error of the last step.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return {};
  // The byte count is asked for after the text, so it measures the UTF-8 form and keeps embedded
  // zero bytes.
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
  // SQLite gives a null pointer for a zero-length blob as well as for NULL; IsNull tells them
  // apart.
  if (data == nullptr) return {};
  return std::vector<std::uint8_t>(data, data + size);
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace simhost
