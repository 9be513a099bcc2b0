/*
 * Keeps registry keys and values in an SQLite file and runs each operation on them as one
 * transaction. The operations put their SQL into a lambda and hand it to Run, which takes the
 * mutex, has RunInTransaction open the store and check the starting key, and turns SQLite failures
 * into Windows codes. A key is identified by its row id together with the store's generation, and
 * names are matched by their folded form. The connection, its path, its process id and the
 * generation are shared between callers and used under the mutex.
 */
#include "platform/linux/RegistryStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <new>

#include "platform/extras/RegistryErrors.h"
#include "platform/linux/RegistryStoreFile.h"
#include "platform/linux/SqliteError.h"
#include "platform/linux/SqliteTransaction.h"
#include "platform/linux/StateDirectories.h"
#include "platform/win32/Registry.h"

namespace win32 {
namespace {

// Kept per thread, so LastRegistryErrorText describes the calling thread's own last operation,
// whatever other threads have done since.
thread_local std::string lastStoreFailure;

// The ids of a key and of every key below it.
#define SENDREL_KEY_TREE                                                       \
  "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL "                           \
  "SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id) "

// The Windows code for an SQLite failure. A statement of ours fails with a plain SQL error only
// when the tables are not what they should be, which is a corrupt store too.
LONG StoreError(int code) {
  // The low byte is the primary code; extended codes add detail above it.
  // SQLITE_CONSTRAINT_UNIQUE, 2067, is reduced to 19, SQLITE_CONSTRAINT.
  switch (code & 0xFF) {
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

std::filesystem::path StorePath() {
  try {
    return SendrelConfigDirectory() / "registry.db";
  } catch (const std::exception& error) {
    // Rethrown as SqliteError because that is what Run translates into a Windows code and an error
    // text.
    throw SqliteError(SQLITE_CANTOPEN, std::string("registry store: ") + error.what());
  }
}

// Now, as a Windows file time.
std::uint64_t FileTimeNow() {
  constexpr std::uint64_t kUnixEpochAsFileTime = 116444736000000000ull;
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // File times count steps of 100 nanoseconds, hence the division: one second after the Unix epoch
  // adds 10000000.
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return kUnixEpochAsFileTime + static_cast<std::uint64_t>(ticks);
}

// ERROR_SUCCESS when the key row exists, ERROR_KEY_DELETED when it does not.
LONG RequireKey(SqliteDatabase& db, std::int64_t id) {
  // Ids come from an AUTOINCREMENT column and are not reused, so a handle to a deleted key cannot
  // come to mean a key created later.
  SqliteStatement exists = db.Prepare("SELECT 1 FROM keys WHERE id = ?1");
  if (exists.Bind(1, id).Step()) return ERROR_SUCCESS;
  if (id == RegistryStore::kRootId) db.Refuse(SQLITE_CORRUPT, "has no root key");
  return ERROR_KEY_DELETED;
}

// The child of `parent` with that name, or 0 when there is none.
std::int64_t FindChild(SqliteDatabase& db, std::int64_t parent, const RegistryName& name) {
  // Matches the folded name, so "Software" and "SOFTWARE" find the same child; UNIQUE(parent,
  // folded) allows at most one.
  SqliteStatement find = db.Prepare("SELECT id FROM keys WHERE parent = ?1 AND folded = ?2");
  return find.Bind(1, parent).Bind(2, name.folded).Step() ? find.Int(0) : 0;
}

void Touch(SqliteDatabase& db, std::int64_t id) {
  SqliteStatement touch = db.Prepare("UPDATE keys SET last_write = ?2 WHERE id = ?1");
  touch.Bind(1, id).Bind(2, static_cast<std::int64_t>(FileTimeNow())).Run();
}

std::int64_t InsertChild(SqliteDatabase& db, std::int64_t parent, const RegistryName& name,
                         const std::string& keyClass) {
  SqliteStatement insert = db.Prepare(
      "INSERT INTO keys(parent, name, folded, class, last_write) VALUES(?1, ?2, ?3, ?4, ?5)");
  insert.Bind(1, parent)
      .Bind(2, name.text)
      .Bind(3, name.folded)
      .Bind(4, keyClass)
      .Bind(5, static_cast<std::int64_t>(FileTimeNow()))
      .Run();
  const std::int64_t child = db.LastInsertId();
  // Gaining a subkey counts as a write to the parent, so its time moves too.
  Touch(db, parent);
  return child;
}

// How far a path reaches below a key: the deepest key found and the index of the first
// missing component (the path's size when every one exists).
struct WalkEnd {
  std::int64_t id = 0;
  std::size_t missingAt = 0;
};

WalkEnd Walk(SqliteDatabase& db, std::int64_t from, const std::vector<RegistryName>& path) {
  // For the path A\B\C where only A exists, the walk ends with the id of A and missingAt 1. An
  // empty path ends at `from` with 0, which equals the path's size and so counts as found.
  WalkEnd end{from, 0};
  for (; end.missingAt < path.size(); ++end.missingAt) {
    const std::int64_t child = FindChild(db, end.id, path[end.missingAt]);
    if (child == 0) break;
    end.id = child;
  }
  return end;
}

std::int64_t ParentOf(SqliteDatabase& db, std::int64_t id) {
  SqliteStatement find = db.Prepare("SELECT parent FROM keys WHERE id = ?1");
  return find.Bind(1, id).Step() ? find.Int(0) : 0;
}

bool HasSubkeys(SqliteDatabase& db, std::int64_t id) {
  SqliteStatement find = db.Prepare("SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1");
  return find.Bind(1, id).Step();
}

// Deletes the values of the key and of every key below it, then those keys; with `keepTop`
// the key itself stays.
void DeleteTree(SqliteDatabase& db, std::int64_t id, bool keepTop) {
  // Values must go first: the tree is found through the rows in keys, and once those are deleted
  // the keys below could no longer be reached.
  db.Prepare(SENDREL_KEY_TREE "DELETE FROM key_values WHERE key IN tree").Bind(1, id).Run();
  // Ids start at 1, so binding 0 as ?2 spares no key.
  db.Prepare(SENDREL_KEY_TREE "DELETE FROM keys WHERE id IN tree AND id <> ?2")
      .Bind(1, id)
      .Bind(2, keepTop ? id : 0)
      .Run();
}

// The query must select name, type and data in exactly this order.
StoredValue ReadValueRow(const SqliteStatement& row) {
  StoredValue value;
  value.name = row.Text(0);
  value.type = static_cast<DWORD>(row.Int(1));
  value.data = row.Blob(2);
  return value;
}

DWORD Clamp(std::size_t length) {
  // Saturates, because a plain cast would wrap: 0x100000005 would turn into 5.
  return length > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<DWORD>(length);
}

void CollectSubkeyFacts(SqliteDatabase& db, std::int64_t id, StoredKeyInfo& info) {
  SqliteStatement subkeys = db.Prepare("SELECT name, class FROM keys WHERE parent = ?1");
  subkeys.Bind(1, id);
  while (subkeys.Step()) {
    ++info.subKeys;
    // Names are stored as UTF-8 but reported in UTF-16 characters, so they are measured after
    // conversion: "é" takes two bytes and counts as one.
    info.maxSubKeyLength = std::max(info.maxSubKeyLength, Clamp(Utf16Length(subkeys.Text(0))));
    info.maxClassLength = std::max(info.maxClassLength, Clamp(Utf16Length(subkeys.Text(1))));
  }
}

void CollectValueFacts(SqliteDatabase& db, std::int64_t id, StoredKeyInfo& info) {
  SqliteStatement values = db.Prepare("SELECT name, length(data) FROM key_values WHERE key = ?1");
  values.Bind(1, id);
  while (values.Step()) {
    ++info.values;
    info.maxValueNameLength =
        std::max(info.maxValueNameLength, Clamp(Utf16Length(values.Text(0))));
    // For a blob, length() counts bytes, which is the unit of value sizes.
    info.maxValueLength = std::max(info.maxValueLength, static_cast<DWORD>(values.Int(1)));
  }
}

}  // namespace

// Empty when the thread's last operation ended without an exception, even if it returned a code
// such as ERROR_FILE_NOT_FOUND.
std::string LastRegistryErrorText() { return lastStoreFailure; }

RegistryStore& RegistryStore::Instance() {
  // Never destroyed: static destructors of modules may still close keys at exit.
  static auto* store = new RegistryStore;
  return *store;
}

SqliteDatabase& RegistryStore::EnsureOpen() {
  std::filesystem::path path = StorePath();
  const pid_t pid = ::getpid();
  // Has to come before the path check, whose reset would close the inherited connection.
  if (db_ && pid != pid_) {
    // A connection inherited through fork must be neither used nor closed by the child.
    (void)db_.release();
  }
  // Row ids of the old file mean nothing in another one, so the raised generation makes older
  // handles fail in RunInTransaction. Reopening the same path keeps the generation, and handles
  // remain valid.
  if (path != path_) {
    db_.reset();
    path_ = path;
    ++generation_;
  }
  if (db_) return *db_;

  // Held in a local until the schema is ready: if either step throws, db_ stays null and the next
  // operation tries again.
  std::unique_ptr<SqliteDatabase> opened = OpenRegistryStoreFile(path);
  PrepareRegistrySchema(*opened);
  db_ = std::move(opened);
  pid_ = pid;
  static std::once_flag registered;
  // The store object is never destroyed, so its connection needs this hook to be closed at exit.
  // It is registered once, however often the store is reopened.
  std::call_once(registered, [] { std::atexit([] { Instance().CloseAtExit(); }); });
  return *db_;
}

void RegistryStore::CloseAtExit() {
  // The process id is compared so that a forked child does not close its parent's connection.
  std::lock_guard lock(mutex_);
  // A call made later still works: it opens the store again.
  if (db_ && pid_ == ::getpid()) db_.reset();
}

LONG RegistryStore::Run(StoredKeyRef key, bool writes, const Work& work) {
  std::lock_guard lock(mutex_);
  LONG result = ERROR_SUCCESS;
  try {
    result = RunInTransaction(key, writes, work);
    // Also reached when the work returned an error code; only exceptions leave a text behind.
    lastStoreFailure.clear();
  } catch (const SqliteError& error) {
    lastStoreFailure = error.what();
    result = StoreError(error.code());
  } catch (const std::bad_alloc&) {
    lastStoreFailure = "registry store: out of memory";
    result = ERROR_NOT_ENOUGH_MEMORY;
  }
  // A read-only store is read afresh by every operation: one made writable again, or changed
  // by someone who may write it, is seen at the next.
  if (db_ && db_->access() != SqliteAccess::kReadWrite) db_.reset();
  return result;
}

LONG RegistryStore::RunInTransaction(StoredKeyRef key, bool writes, const Work& work) {
  SqliteDatabase& db = EnsureOpen();
  // Checked after EnsureOpen, which may just have raised the generation. A ref with generation 0
  // is bound to no particular store file and passes.
  if (key.generation != 0 && key.generation != generation_) return ERROR_INVALID_HANDLE;
  if (writes && db.access() != SqliteAccess::kReadWrite) {
    db.Refuse(SQLITE_READONLY, "cannot be written: the file or its folder is read-only");
  }
  SqliteTransaction transaction(
      db, writes ? SqliteTransaction::Kind::kWrite : SqliteTransaction::Kind::kRead);
  // Runs inside the transaction, so the key cannot vanish between this check and the work.
  if (LONG error = RequireKey(db, key.id); error != ERROR_SUCCESS) return error;
  // An error returns before Commit, so a partly done operation is not committed.
  if (LONG error = work(db); error != ERROR_SUCCESS) return error;
  transaction.Commit();
  return ERROR_SUCCESS;
}

LONG RegistryStore::OpenKey(StoredKeyRef from, const std::vector<RegistryName>& path,
                            StoredKeyRef& found) {
  return Run(from, false, [&](SqliteDatabase& db) -> LONG {
    const WalkEnd end = Walk(db, from.id, path);
    if (end.missingAt != path.size()) return ERROR_FILE_NOT_FOUND;
    // Reads the generation within the work, after EnsureOpen has settled it.
    found = {generation_, end.id};
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::CreateKey(StoredKeyRef from, const std::vector<RegistryName>& path,
                              const std::string& keyClass, bool mayCreate, StoredKeyRef& found,
                              bool& created) {
  created = false;
  // Runs as a write even if the whole path exists, so on a read-only store this fails where
  // OpenKey would succeed.
  return Run(from, true, [&](SqliteDatabase& db) -> LONG {
    WalkEnd end = Walk(db, from.id, path);
    if (end.missingAt < path.size() && !mayCreate) return ERROR_ACCESS_DENIED;
    for (std::size_t next = end.missingAt; next < path.size(); ++next) {
      // Each new key becomes the parent of the next, and all of them get the same class. For A\B\C
      // with only A present, B and then C are inserted.
      end.id = InsertChild(db, end.id, path[next], keyClass);
    }
    // The loop counts with its own index, so missingAt still tells whether anything had been
    // missing.
    created = end.missingAt < path.size();
    found = {generation_, end.id};
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::DeleteKey(StoredKeyRef from, const std::vector<RegistryName>& path,
                              bool tree) {
  return Run(from, true, [&](SqliteDatabase& db) -> LONG {
    const WalkEnd end = Walk(db, from.id, path);
    if (end.missingAt != path.size()) return ERROR_FILE_NOT_FOUND;
    // Reached with an empty path on the root; without the root row later operations would find the
    // store corrupt.
    if (end.id == kRootId) return ERROR_ACCESS_DENIED;
    if (!tree && HasSubkeys(db, end.id)) return ERROR_ACCESS_DENIED;
    // Must be read before the deletion removes the row that holds it.
    const std::int64_t parent = ParentOf(db, end.id);
    DeleteTree(db, end.id, false);
    Touch(db, parent);
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::ClearKey(StoredKeyRef key) {
  return Run(key, true, [&](SqliteDatabase& db) -> LONG {
    // Removes the key's own values and everything below it, while its row, and with it the handle,
    // stays usable.
    DeleteTree(db, key.id, true);
    Touch(db, key.id);
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::GetValue(StoredKeyRef key, const RegistryName& name, StoredValue& value) {
  return Run(key, false, [&](SqliteDatabase& db) -> LONG {
    SqliteStatement find =
        db.Prepare("SELECT name, type, data FROM key_values WHERE key = ?1 AND folded = ?2");
    if (!find.Bind(1, key.id).Bind(2, name.folded).Step()) return ERROR_FILE_NOT_FOUND;
    value = ReadValueRow(find);
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::SetValue(StoredKeyRef key, const RegistryName& name, DWORD type,
                             std::span<const BYTE> data) {
  return Run(key, true, [&](SqliteDatabase& db) -> LONG {
    // Overwriting keeps the row and its first spelling: setting "PATH" over "Path" changes type
    // and data, but the name remains "Path".
    db.Prepare(
          "INSERT INTO key_values(key, name, folded, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
          "ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data")
        .Bind(1, key.id)
        .Bind(2, name.text)
        .Bind(3, name.folded)
        .Bind(4, static_cast<std::int64_t>(type))
        .BindBlob(5, data)
        .Run();
    Touch(db, key.id);
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::DeleteValue(StoredKeyRef key, const RegistryName& name) {
  return Run(key, true, [&](SqliteDatabase& db) -> LONG {
    db.Prepare("DELETE FROM key_values WHERE key = ?1 AND folded = ?2")
        .Bind(1, key.id)
        .Bind(2, name.folded)
        .Run();
    // Has to be read before Touch, whose UPDATE changes a row itself.
    if (db.ChangedRows() == 0) return ERROR_FILE_NOT_FOUND;
    Touch(db, key.id);
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::SubkeyAt(StoredKeyRef key, DWORD index, StoredSubkey& subkey) {
  return Run(key, false, [&](SqliteDatabase& db) -> LONG {
    // The index is a position in folded-name order, looked up anew by each call. Deleting subkey 0
    // moves subkey 1 to index 0, so a caller that deletes while counting upwards skips keys.
    SqliteStatement find = db.Prepare(
        "SELECT name, class, last_write FROM keys WHERE parent = ?1 "
        "ORDER BY folded LIMIT 1 OFFSET ?2");
    if (!find.Bind(1, key.id).Bind(2, static_cast<std::int64_t>(index)).Step()) {
      return ERROR_NO_MORE_ITEMS;
    }
    subkey = {find.Text(0), find.Text(1), static_cast<std::uint64_t>(find.Int(2))};
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::ValueAt(StoredKeyRef key, DWORD index, StoredValue& value) {
  return Run(key, false, [&](SqliteDatabase& db) -> LONG {
    // Row order keeps an overwritten value at its index, since SetValue updates the row in place.
    SqliteStatement find = db.Prepare(
        "SELECT name, type, data FROM key_values WHERE key = ?1 ORDER BY rowid LIMIT 1 OFFSET ?2");
    if (!find.Bind(1, key.id).Bind(2, static_cast<std::int64_t>(index)).Step()) {
      return ERROR_NO_MORE_ITEMS;
    }
    value = ReadValueRow(find);
    return ERROR_SUCCESS;
  });
}

LONG RegistryStore::Info(StoredKeyRef key, StoredKeyInfo& info) {
  return Run(key, false, [&](SqliteDatabase& db) -> LONG {
    // Starts from zero because the helpers below add to the counts and raise the maxima. One
    // transaction covers all the queries, so the figures belong together.
    info = {};
    SqliteStatement self = db.Prepare("SELECT class, last_write FROM keys WHERE id = ?1");
    if (!self.Bind(1, key.id).Step()) return ERROR_KEY_DELETED;
    info.keyClass = self.Text(0);
    info.lastWrite = static_cast<std::uint64_t>(self.Int(1));
    CollectSubkeyFacts(db, key.id, info);
    CollectValueFacts(db, key.id, info);
    return ERROR_SUCCESS;
  });
}

}  // namespace win32
