#include "platform/linux/SqliteStatement.h"

namespace win32 {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  Remember(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr));
  if (error_ == SQLITE_OK && statement_ == nullptr) error_ = SQLITE_MISUSE;  // empty statement
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::Remember(int result) {
  if (error_ == SQLITE_OK && result != SQLITE_OK) error_ = result;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  if (error_ == SQLITE_OK) Remember(sqlite3_bind_int64(statement_, index, value));
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  if (error_ == SQLITE_OK) {
    Remember(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8));
  }
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::span<const unsigned char> bytes) {
  // A zero-length blob still binds as a blob (not NULL): the pointer must not be null.
  static const unsigned char kNothing = 0;
  const void* data = bytes.empty() ? &kNothing : bytes.data();
  if (error_ == SQLITE_OK) {
    Remember(sqlite3_bind_blob64(statement_, index, data, bytes.size(), SQLITE_TRANSIENT));
  }
  return *this;
}

int SqliteStatement::Step() {
  if (error_ != SQLITE_OK) return error_;
  int result = sqlite3_step(statement_);
  if (result != SQLITE_ROW && result != SQLITE_DONE) error_ = result;
  return result;
}

int SqliteStatement::Run() {
  int result = Step();
  return result == SQLITE_DONE || result == SQLITE_ROW ? SQLITE_OK : result;
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::vector<unsigned char> SqliteStatement::ColumnBlob(int column) const {
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
  if (bytes == nullptr) return {};
  return std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(statement_, column));
}

int ExecuteSql(sqlite3* db, const char* sql) {
  return SqliteStatement(db, sql).Run();
}

}  // namespace win32
