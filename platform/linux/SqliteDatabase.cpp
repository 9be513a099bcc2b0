/*
 * Opens an SQLite connection in one of three access modes and turns failures into SqliteError
 * exceptions. The constructor picks flags and file name by mode, opens the file, then sets
 * extended codes and the busy timeout. Fail collects the connection's last error and passes it to
 * Throw, while Refuse reports a finding without an SQLite reason.
 */
#include "platform/linux/SqliteDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/linux/SqliteError.h"
#include "platform/linux/UniqueFd.h"

namespace win32 {
namespace {

std::string OsReason(int error) {
  return std::generic_category().message(error);
}

// SQLite's reason for the connection's last failure, with the operating system's when the
// failure came from a call to it.
std::string ReasonOf(sqlite3* handle, int code) {
  // Without a connection only the general text for the code is available.
  std::string reason = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
  // The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266 or 0x10A, gives
  // 0x0A, which is SQLITE_IOERR.
  const int primary = code & 0xFF;
  const bool fromTheSystem = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
                             primary == SQLITE_READONLY || primary == SQLITE_PERM ||
                             primary == SQLITE_FULL;
  if (handle != nullptr && fromTheSystem && sqlite3_system_errno(handle) != 0) {
    reason += " (" + OsReason(sqlite3_system_errno(handle)) + ")";
  }
  return reason;
}

// A "file:" URI for the path: every byte outside the unreserved set and "/" percent-encoded,
// so that "?", "#" and "%" in a folder name stay part of the path.
std::string FileUri(const std::filesystem::path& file) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string uri = "file:";
  // The bytes must be unsigned: a negative char would make c >> 4 a negative index into kDigits.
  for (unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      // For example "?", 0x3F, becomes "%3F", one digit for each half of the byte.
      uri += '%';
      uri += kDigits[c >> 4];
      uri += kDigits[c & 0xF];
    }
  }
  return uri;
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::string role, const std::filesystem::path& file,
                               SqliteAccess access, int busyTimeoutMilliseconds)
    : role_(std::move(role)), file_(file), access_(access) {
  std::string name = file.string();
  // Every connection is used by one thread at a time, its owner's lock held where it is shared.
  int flags = SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
  switch (access) {
    case SqliteAccess::kReadWrite: {
      // The mode 0600 applies only when this call creates the file, and O_NOFOLLOW makes it fail
      // if the last path component is a symbolic link. The descriptor is released at the end of
      // this case, before SQLite opens the file by name.
      UniqueFd made(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
      // Throw needs only role_ and file_, which the initializer list has set, so it works before
      // there is a handle.
      if (!made.valid()) Throw(SQLITE_CANTOPEN, "cannot open", OsReason(errno));
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
      break;
    }
    case SqliteAccess::kReadOnly:
      flags |= SQLITE_OPEN_READONLY;
      break;
    case SqliteAccess::kImmutable:
      // The query is added after the encoding, so its "?" and "&" are the only ones SQLite reads
      // as URI syntax. SQLITE_OPEN_URI is what makes it parse the name as a URI.
      name = FileUri(file) + "?mode=ro&immutable=1";
      flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
      break;
  }
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
  // SQLite usually gives out a handle even when opening fails; it must still be closed, and
  // ReasonOf reads the message from it.
  handle_.reset(opened);  // closed on every exit, a throw from below included
  if (result != SQLITE_OK) Throw(result, "cannot open", ReasonOf(opened, result));
  sqlite3_extended_result_codes(opened, 1);
  sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
}

void SqliteDatabase::Execute(std::string_view sql) {
  // sqlite3_exec needs a NUL-terminated text, which a string_view does not promise.
  const std::string text(sql);
  char* message = nullptr;
  const int result = sqlite3_exec(handle(), text.c_str(), nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    // The message is copied before it is freed, and freed before Throw, since nothing after the
    // throw would run.
    std::string reason = message != nullptr ? message : ReasonOf(handle(), result);
    sqlite3_free(message);
    Throw(result, "statement failed", reason);
  }
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // The length is passed along, so sql needs no terminator. The tail pointer is null, so text
  // after the first statement is not reported.
  const int result = sqlite3_prepare_v2(handle(), sql.data(), static_cast<int>(sql.size()),
                                        &statement, nullptr);
  if (result != SQLITE_OK) Fail("cannot prepare a statement");
  // Blank text or a lone comment compiles without error but yields no statement, so it is refused
  // here.
  if (statement == nullptr) Throw(SQLITE_MISUSE, "cannot prepare a statement", "it is empty");
  return SqliteStatement(*this, statement);
}

int SqliteDatabase::UserVersion() {
  SqliteStatement query = Prepare("PRAGMA user_version");
  return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

std::int64_t SqliteDatabase::LastInsertId() const { return sqlite3_last_insert_rowid(handle()); }

std::int64_t SqliteDatabase::ChangedRows() const { return sqlite3_changes64(handle()); }

// SQLite turns autocommit off at BEGIN and on again at COMMIT or ROLLBACK, so zero means a
// transaction is open.
bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(handle()) == 0; }

void SqliteDatabase::Fail(std::string_view what) const {
  // Call Fail right after the failing call, because another call on the connection may replace the
  // code and message read here.
  const int code = sqlite3_extended_errcode(handle());
  Throw(code, what, ReasonOf(handle(), code));
}

void SqliteDatabase::Refuse(int code, std::string_view finding) const {
  throw SqliteError(code, role_ + " " + file_.string() + " " + std::string(finding));
}

void SqliteDatabase::Throw(int code, std::string_view what, std::string_view reason) const {
  throw SqliteError(code, role_ + " " + file_.string() + ": " + std::string(what) + ": " +
                              std::string(reason));
}

}  // namespace win32
