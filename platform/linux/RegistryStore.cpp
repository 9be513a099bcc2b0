#include "platform/linux/RegistryStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/win32/Registry.h"
#include "platform/linux/SqliteStatement.h"
#include "platform/linux/SqliteTransaction.h"
#include "platform/linux/StateDirectories.h"
#include "platform/linux/SystemErrors.h"

namespace win32 {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMilliseconds = 5000;

constexpr const char* kCreateSchema[] = {
    "CREATE TABLE keys("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " parent INTEGER,"
    " name TEXT NOT NULL,"
    " folded TEXT NOT NULL,"
    " class TEXT NOT NULL DEFAULT '',"
    " last_write INTEGER NOT NULL DEFAULT 0,"
    " UNIQUE(parent, folded))",
    "CREATE TABLE key_values("
    " key INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " folded TEXT NOT NULL,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " UNIQUE(key, folded))",
    "INSERT INTO keys(id, parent, name, folded) "
    "VALUES(1, NULL, 'HKEY_CURRENT_USER', 'HKEY_CURRENT_USER')",
    "PRAGMA user_version = 1",
};

// The ids of a key and of every key below it.
#define SENDREL_KEY_TREE                                                       \
  "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL "                           \
  "SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id) "

// The Windows code for an SQLite failure. A statement of ours fails with a plain SQL error only
// when the tables are not what they should be, which is a corrupt store too.
LONG StoreError(int result) {
  switch (result & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return ERROR_SUCCESS;
    case SQLITE_NOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_RANGE:
      return ERROR_REGISTRY_CORRUPT;
    default:
      return ERROR_REGISTRY_IO_FAILED;
  }
}

// Now, as a Windows file time.
std::uint64_t FileTimeNow() {
  constexpr std::uint64_t kUnixEpochAsFileTime = 116444736000000000ull;
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return kUnixEpochAsFileTime + static_cast<std::uint64_t>(ticks);
}

// Creates the store file owner-only before SQLite opens it, so it never exists with wider
// permissions (SQLite gives its journal files the permissions of the store).
void PrecreateOwnerOnly(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) ::close(fd);
}

LONG PrepareSchema(sqlite3* db) {
  SqliteTransaction transaction(db, true);
  if (transaction.status() != SQLITE_OK) return StoreError(transaction.status());
  SqliteStatement version(db, "PRAGMA user_version");
  if (int step = version.Step(); step != SQLITE_ROW) return StoreError(step);
  std::int64_t found = version.ColumnInt(0);
  if (found == 0) {
    for (const char* sql : kCreateSchema) {
      if (int result = ExecuteSql(db, sql); result != SQLITE_OK) return StoreError(result);
    }
  } else if (found != kSchemaVersion) {
    return ERROR_REGISTRY_CORRUPT;  // written by another version of this code, or not ours
  }
  SqliteStatement root(db, "SELECT count(*) FROM keys WHERE id = 1 AND parent IS NULL");
  int step = root.Step();
  if (step != SQLITE_ROW) return StoreError(step);
  if (root.ColumnInt(0) != 1) return ERROR_REGISTRY_CORRUPT;
  return StoreError(transaction.Commit());
}

// ERROR_SUCCESS when the key row exists, ERROR_KEY_DELETED when it does not.
LONG RequireKey(sqlite3* db, std::int64_t id) {
  SqliteStatement exists(db, "SELECT 1 FROM keys WHERE id = ?1");
  int step = exists.Bind(1, id).Step();
  if (step == SQLITE_DONE) return id == RegistryStore::kRootId ? ERROR_REGISTRY_CORRUPT : ERROR_KEY_DELETED;
  return step == SQLITE_ROW ? ERROR_SUCCESS : StoreError(step);
}

// The child of `parent` with that name: its id, or 0 when there is none; an error otherwise.
LONG FindChild(sqlite3* db, std::int64_t parent, const RegistryName& name, std::int64_t& child) {
  SqliteStatement find(db, "SELECT id FROM keys WHERE parent = ?1 AND folded = ?2");
  int step = find.Bind(1, parent).Bind(2, name.folded).Step();
  child = step == SQLITE_ROW ? find.ColumnInt(0) : 0;
  return step == SQLITE_ROW || step == SQLITE_DONE ? ERROR_SUCCESS : StoreError(step);
}

LONG Touch(sqlite3* db, std::int64_t id) {
  SqliteStatement touch(db, "UPDATE keys SET last_write = ?2 WHERE id = ?1");
  return StoreError(touch.Bind(1, id).Bind(2, static_cast<std::int64_t>(FileTimeNow())).Run());
}

LONG InsertChild(sqlite3* db, std::int64_t parent, const RegistryName& name,
                 const std::string& keyClass, std::int64_t& child) {
  SqliteStatement insert(db,
                         "INSERT INTO keys(parent, name, folded, class, last_write) "
                         "VALUES(?1, ?2, ?3, ?4, ?5)");
  int result = insert.Bind(1, parent)
                   .Bind(2, name.text)
                   .Bind(3, name.folded)
                   .Bind(4, keyClass)
                   .Bind(5, static_cast<std::int64_t>(FileTimeNow()))
                   .Run();
  if (result != SQLITE_OK) return StoreError(result);
  child = sqlite3_last_insert_rowid(db);
  return Touch(db, parent);
}

// Walks `path` from `from`; `missingAt` receives the index of the first missing component
// (path.size() when all exist) and `id` the deepest key found.
LONG Walk(sqlite3* db, std::int64_t from, const std::vector<RegistryName>& path,
          std::size_t& missingAt, std::int64_t& id) {
  id = from;
  for (missingAt = 0; missingAt < path.size(); ++missingAt) {
    std::int64_t child = 0;
    if (LONG error = FindChild(db, id, path[missingAt], child); error != ERROR_SUCCESS) return error;
    if (child == 0) break;
    id = child;
  }
  return ERROR_SUCCESS;
}

LONG ParentOf(sqlite3* db, std::int64_t id, std::int64_t& parent) {
  SqliteStatement find(db, "SELECT parent FROM keys WHERE id = ?1");
  int step = find.Bind(1, id).Step();
  parent = step == SQLITE_ROW ? find.ColumnInt(0) : 0;
  if (step == SQLITE_DONE) return ERROR_KEY_DELETED;
  return step == SQLITE_ROW ? ERROR_SUCCESS : StoreError(step);
}

LONG HasSubkeys(sqlite3* db, std::int64_t id, bool& has) {
  SqliteStatement find(db, "SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1");
  int step = find.Bind(1, id).Step();
  has = step == SQLITE_ROW;
  return step == SQLITE_ROW || step == SQLITE_DONE ? ERROR_SUCCESS : StoreError(step);
}

// Deletes the values of the key and of every key below it, then those keys; with
// `keepTop` the key itself stays.
LONG DeleteTree(sqlite3* db, std::int64_t id, bool keepTop) {
  SqliteStatement values(db, SENDREL_KEY_TREE "DELETE FROM key_values WHERE key IN tree");
  if (int result = values.Bind(1, id).Run(); result != SQLITE_OK) return StoreError(result);
  SqliteStatement keys(db, SENDREL_KEY_TREE "DELETE FROM keys WHERE id IN tree AND id <> ?2");
  return StoreError(keys.Bind(1, id).Bind(2, keepTop ? id : 0).Run());
}

StoredValue ReadValueRow(const SqliteStatement& row) {
  StoredValue value;
  value.name = row.ColumnText(0);
  value.type = static_cast<DWORD>(row.ColumnInt(1));
  value.data = row.ColumnBlob(2);
  return value;
}

DWORD Clamp(std::size_t length) {
  return length > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<DWORD>(length);
}

LONG CollectSubkeyFacts(sqlite3* db, std::int64_t id, StoredKeyInfo& info) {
  SqliteStatement subkeys(db, "SELECT name, class FROM keys WHERE parent = ?1");
  subkeys.Bind(1, id);
  int step;
  while ((step = subkeys.Step()) == SQLITE_ROW) {
    ++info.subKeys;
    info.maxSubKeyLength = std::max(info.maxSubKeyLength, Clamp(Utf16Length(subkeys.ColumnText(0))));
    info.maxClassLength = std::max(info.maxClassLength, Clamp(Utf16Length(subkeys.ColumnText(1))));
  }
  return StoreError(step);
}

LONG CollectValueFacts(sqlite3* db, std::int64_t id, StoredKeyInfo& info) {
  SqliteStatement values(db, "SELECT name, length(data) FROM key_values WHERE key = ?1");
  values.Bind(1, id);
  int step;
  while ((step = values.Step()) == SQLITE_ROW) {
    ++info.values;
    info.maxValueNameLength = std::max(info.maxValueNameLength, Clamp(Utf16Length(values.ColumnText(0))));
    info.maxValueLength = std::max(info.maxValueLength, static_cast<DWORD>(values.ColumnInt(1)));
  }
  return StoreError(step);
}

}  // namespace

RegistryStore& RegistryStore::Instance() {
  // Never destroyed: static destructors of modules may still close keys at exit.
  static auto* store = new RegistryStore;
  return *store;
}

LONG RegistryStore::EnsureOpen() {
  std::filesystem::path path;
  try {
    path = SendrelConfigDirectory() / "registry.db";
  } catch (const std::exception&) {
    return ERROR_REGISTRY_IO_FAILED;
  }
  const pid_t pid = ::getpid();
  if (db_ && pid != pid_) {
    // A connection inherited through fork must be neither used nor closed by the child.
    (void)db_.release();
  }
  if (path != path_) {
    db_.reset();
    path_ = path;
    ++generation_;
  }
  if (db_) return ERROR_SUCCESS;

  PrecreateOwnerOnly(path);
  sqlite3* raw = nullptr;
  int result = sqlite3_open_v2(path.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                               nullptr);
  Connection connection(raw);
  if (result != SQLITE_OK) return StoreError(result);
  sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
  if (LONG error = PrepareSchema(raw); error != ERROR_SUCCESS) return error;
  // Readers then never wait for a writer; a store that cannot switch keeps its journal mode.
  ExecuteSql(raw, "PRAGMA journal_mode = WAL");
  db_ = std::move(connection);
  pid_ = pid;
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit([] { Instance().CloseAtExit(); }); });
  return ERROR_SUCCESS;
}

void RegistryStore::CloseAtExit() {
  std::lock_guard lock(mutex_);
  // A call made later still works: it opens the store again.
  if (db_ && pid_ == ::getpid()) db_.reset();
}

LONG RegistryStore::Run(StoredKeyRef key, bool writes, const Work& work) {
  std::lock_guard lock(mutex_);
  if (LONG error = EnsureOpen(); error != ERROR_SUCCESS) return error;
  if (key.generation != 0 && key.generation != generation_) return ERROR_INVALID_HANDLE;
  sqlite3* db = db_.get();
  SqliteTransaction transaction(db, writes);
  if (transaction.status() != SQLITE_OK) return StoreError(transaction.status());
  if (LONG error = RequireKey(db, key.id); error != ERROR_SUCCESS) return error;
  if (LONG error = work(db); error != ERROR_SUCCESS) return error;
  return StoreError(transaction.Commit());
}

LONG RegistryStore::OpenKey(StoredKeyRef from, const std::vector<RegistryName>& path,
                            StoredKeyRef& found) {
  return Run(from, false, [&](sqlite3* db) -> LONG {
    std::size_t missingAt = 0;
    std::int64_t id = 0;
    if (LONG error = Walk(db, from.id, path, missingAt, id); error != ERROR_SUCCESS) return error;
    if (missingAt != path.size()) return ERROR_FILE_NOT_FOUND;
    found = {generation_, id};
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::CreateKey(StoredKeyRef from, const std::vector<RegistryName>& path,
                              const std::string& keyClass, bool mayCreate, StoredKeyRef& found,
                              bool& created) {
  created = false;
  return Run(from, true, [&](sqlite3* db) -> LONG {
    std::size_t missingAt = 0;
    std::int64_t id = 0;
    if (LONG error = Walk(db, from.id, path, missingAt, id); error != ERROR_SUCCESS) return error;
    if (missingAt < path.size() && !mayCreate) return ERROR_ACCESS_DENIED;
    for (std::size_t next = missingAt; next < path.size(); ++next) {
      if (LONG error = InsertChild(db, id, path[next], keyClass, id); error != ERROR_SUCCESS) {
        return error;
      }
    }
    created = missingAt < path.size();
    found = {generation_, id};
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::DeleteKey(StoredKeyRef from, const std::vector<RegistryName>& path,
                              bool tree) {
  return Run(from, true, [&](sqlite3* db) -> LONG {
    std::size_t missingAt = 0;
    std::int64_t id = 0;
    if (LONG error = Walk(db, from.id, path, missingAt, id); error != ERROR_SUCCESS) return error;
    if (missingAt != path.size()) return ERROR_FILE_NOT_FOUND;
    if (id == kRootId) return ERROR_ACCESS_DENIED;
    if (!tree) {
      bool has = false;
      if (LONG error = HasSubkeys(db, id, has); error != ERROR_SUCCESS) return error;
      if (has) return ERROR_ACCESS_DENIED;
    }
    std::int64_t parent = 0;
    if (LONG error = ParentOf(db, id, parent); error != ERROR_SUCCESS) return error;
    if (LONG error = DeleteTree(db, id, false); error != ERROR_SUCCESS) return error;
    return Touch(db, parent);
  });
}

LONG RegistryStore::ClearKey(StoredKeyRef key) {
  return Run(key, true, [&](sqlite3* db) -> LONG {
    if (LONG error = DeleteTree(db, key.id, true); error != ERROR_SUCCESS) return error;
    return Touch(db, key.id);
  });
}

LONG RegistryStore::GetValue(StoredKeyRef key, const RegistryName& name, StoredValue& value) {
  return Run(key, false, [&](sqlite3* db) -> LONG {
    SqliteStatement find(db, "SELECT name, type, data FROM key_values WHERE key = ?1 AND folded = ?2");
    int step = find.Bind(1, key.id).Bind(2, name.folded).Step();
    if (step == SQLITE_DONE) return ERROR_FILE_NOT_FOUND;
    if (step != SQLITE_ROW) return StoreError(step);
    value = ReadValueRow(find);
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::SetValue(StoredKeyRef key, const RegistryName& name, DWORD type,
                             std::span<const BYTE> data) {
  return Run(key, true, [&](sqlite3* db) -> LONG {
    SqliteStatement upsert(db,
                           "INSERT INTO key_values(key, name, folded, type, data) "
                           "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key, folded) "
                           "DO UPDATE SET type = excluded.type, data = excluded.data");
    int result = upsert.Bind(1, key.id)
                     .Bind(2, name.text)
                     .Bind(3, name.folded)
                     .Bind(4, static_cast<std::int64_t>(type))
                     .BindBlob(5, data)
                     .Run();
    if (result != SQLITE_OK) return StoreError(result);
    return Touch(db, key.id);
  });
}

LONG RegistryStore::DeleteValue(StoredKeyRef key, const RegistryName& name) {
  return Run(key, true, [&](sqlite3* db) -> LONG {
    SqliteStatement remove(db, "DELETE FROM key_values WHERE key = ?1 AND folded = ?2");
    if (int result = remove.Bind(1, key.id).Bind(2, name.folded).Run(); result != SQLITE_OK) {
      return StoreError(result);
    }
    if (sqlite3_changes(db) == 0) return ERROR_FILE_NOT_FOUND;
    return Touch(db, key.id);
  });
}

LONG RegistryStore::SubkeyAt(StoredKeyRef key, DWORD index, StoredSubkey& subkey) {
  return Run(key, false, [&](sqlite3* db) -> LONG {
    SqliteStatement find(db,
                         "SELECT name, class, last_write FROM keys WHERE parent = ?1 "
                         "ORDER BY folded LIMIT 1 OFFSET ?2");
    int step = find.Bind(1, key.id).Bind(2, static_cast<std::int64_t>(index)).Step();
    if (step == SQLITE_DONE) return ERROR_NO_MORE_ITEMS;
    if (step != SQLITE_ROW) return StoreError(step);
    subkey = {find.ColumnText(0), find.ColumnText(1), static_cast<std::uint64_t>(find.ColumnInt(2))};
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::ValueAt(StoredKeyRef key, DWORD index, StoredValue& value) {
  return Run(key, false, [&](sqlite3* db) -> LONG {
    SqliteStatement find(db,
                         "SELECT name, type, data FROM key_values WHERE key = ?1 "
                         "ORDER BY rowid LIMIT 1 OFFSET ?2");
    int step = find.Bind(1, key.id).Bind(2, static_cast<std::int64_t>(index)).Step();
    if (step == SQLITE_DONE) return ERROR_NO_MORE_ITEMS;
    if (step != SQLITE_ROW) return StoreError(step);
    value = ReadValueRow(find);
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::Info(StoredKeyRef key, StoredKeyInfo& info) {
  return Run(key, false, [&](sqlite3* db) -> LONG {
    info = {};
    SqliteStatement self(db, "SELECT class, last_write FROM keys WHERE id = ?1");
    int step = self.Bind(1, key.id).Step();
    if (step == SQLITE_DONE) return ERROR_KEY_DELETED;
    if (step != SQLITE_ROW) return StoreError(step);
    info.keyClass = self.ColumnText(0);
    info.lastWrite = static_cast<std::uint64_t>(self.ColumnInt(1));
    if (LONG error = CollectSubkeyFacts(db, key.id, info); error != ERROR_SUCCESS) return error;
    return CollectValueFacts(db, key.id, info);
  });
}

}  // namespace win32
