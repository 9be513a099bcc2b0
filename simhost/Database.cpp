#include "simhost/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "simhost/Statement.h"
#include "simhost/StoreError.h"

namespace simhost {
namespace {

// Long enough for another console run to finish a populate of many thousand shares.
constexpr int kBusyTimeoutMilliseconds = 10000;

}  // namespace

void Database::Close::operator()(sqlite3* handle) const { sqlite3_close(handle); }

Database::Database(const std::filesystem::path& file) : file_(file) {
  // Made owner-only before SQLite opens it (its journal files take the same permissions), and
  // never through a link planted in its place.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    throw StoreError("cannot open the simulated host database " + file.string() + ": " +
                     std::strerror(errno));
  }
  ::close(fd);
  sqlite3* opened = nullptr;
  int result = sqlite3_open_v2(file.c_str(), &opened,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                               nullptr);
  handle_.reset(opened);  // closed on every exit, a throw from below included
  if (result != SQLITE_OK) {
    std::string reason = opened != nullptr ? sqlite3_errmsg(opened) : sqlite3_errstr(result);
    throw StoreError("cannot open the simulated host database " + file.string() + ": " + reason);
  }
  sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
  sqlite3_extended_result_codes(opened, 1);
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
}

void Database::Execute(std::string_view sql) {
  std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(handle(), text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string reason = message != nullptr ? message : sqlite3_errmsg(handle());
    sqlite3_free(message);
    throw StoreError("simulated host database " + file_.string() + ": " + reason);
  }
}

Statement Database::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK) {
    Fail("cannot prepare a statement");
  }
  return Statement(*this, statement);
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(handle()); }

std::int64_t Database::ChangedRows() const { return sqlite3_changes64(handle()); }

void Database::Fail(std::string_view what) const {
  throw StoreError("simulated host database " + file_.string() + ": " + std::string(what) + ": " +
                   sqlite3_errmsg(handle()));
}

}  // namespace simhost
