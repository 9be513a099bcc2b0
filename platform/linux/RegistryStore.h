// The registry store of the current user: an SQLite database at
// SendrelConfigDirectory()/registry.db, created owner-only on first use, with a versioned
// schema of keys (a tree below the root HKEY_CURRENT_USER) and their values. One connection per
// process, opened on first use and reopened when the store's place changes (SENDREL_HOME) or in
// a child process after fork; a store that may not be written is opened read-only afresh for
// every operation (RegistryStoreFile.h), so one made writable again is written at the next.
// Every operation is one transaction, under a process-wide lock and a busy timeout so that
// several processes can share the store. Every name and value reaches the SQL as a bound
// parameter. Operations answer Windows registry error codes; when the store fails, the reason
// in words is LastRegistryErrorText() of the calling thread.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/linux/RegistryNames.h"
#include "platform/linux/RegistrySchema.h"
#include "platform/linux/SqliteDatabase.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

// A key as a handle names it: the store it was opened in and its row. Generation 0 stands for
// the current store whatever it is (the predefined root).
struct StoredKeyRef {
  std::uint64_t generation = 0;
  std::int64_t id = 0;
};

struct StoredSubkey {
  std::string name;
  std::string keyClass;
  std::uint64_t lastWrite = 0;
};

struct StoredValue {
  std::string name;
  DWORD type = 0;
  std::vector<BYTE> data;
};

struct StoredKeyInfo {
  std::string keyClass;
  std::uint64_t lastWrite = 0;
  DWORD subKeys = 0;
  DWORD maxSubKeyLength = 0;  // characters
  DWORD maxClassLength = 0;   // characters
  DWORD values = 0;
  DWORD maxValueNameLength = 0;  // characters
  DWORD maxValueLength = 0;      // bytes
};

class RegistryStore {
 public:
  static constexpr std::int64_t kRootId = kRegistryRootId;
  static constexpr StoredKeyRef kRoot{0, kRootId};

  // The one store of the process.
  static RegistryStore& Instance();

  // The key at `path` below `from` (`from` itself for an empty path), or ERROR_FILE_NOT_FOUND.
  LONG OpenKey(StoredKeyRef from, const std::vector<RegistryName>& path, StoredKeyRef& found);

  // As OpenKey, creating the missing keys of the path with class `keyClass`; `created` tells
  // whether the last key was made. ERROR_ACCESS_DENIED when a key is missing and `mayCreate` is
  // false.
  LONG CreateKey(StoredKeyRef from, const std::vector<RegistryName>& path,
                 const std::string& keyClass, bool mayCreate, StoredKeyRef& found, bool& created);

  // Deletes the key at `path` below `from` (`from` itself for an empty path) with its values;
  // with `tree` also its subkeys, else ERROR_ACCESS_DENIED when it has any. The root cannot be
  // deleted (ERROR_ACCESS_DENIED).
  LONG DeleteKey(StoredKeyRef from, const std::vector<RegistryName>& path, bool tree);

  // Deletes every subkey and value of the key, keeping the key.
  LONG ClearKey(StoredKeyRef key);

  // The value of that name, or ERROR_FILE_NOT_FOUND.
  LONG GetValue(StoredKeyRef key, const RegistryName& name, StoredValue& value);

  // Sets the value, keeping its name's case and place when it exists.
  LONG SetValue(StoredKeyRef key, const RegistryName& name, DWORD type,
                std::span<const BYTE> data);

  // Deletes the value, or ERROR_FILE_NOT_FOUND.
  LONG DeleteValue(StoredKeyRef key, const RegistryName& name);

  // The subkey at `index` in folded-name order, or ERROR_NO_MORE_ITEMS.
  LONG SubkeyAt(StoredKeyRef key, DWORD index, StoredSubkey& subkey);

  // The value at `index` in the order values were first set, or ERROR_NO_MORE_ITEMS.
  LONG ValueAt(StoredKeyRef key, DWORD index, StoredValue& value);

  // Counts and longest names and data of the key.
  LONG Info(StoredKeyRef key, StoredKeyInfo& info);

 private:
  // The work of one operation: a registry answer, or SqliteError thrown when the store fails.
  using Work = std::function<LONG(SqliteDatabase&)>;

  RegistryStore() = default;

  // Runs `work` in one transaction on the key's store, after checking the key is still there,
  // and keeps the reason of a store failure for LastRegistryErrorText().
  LONG Run(StoredKeyRef key, bool writes, const Work& work);
  // As Run, with the store's failures thrown.
  LONG RunInTransaction(StoredKeyRef key, bool writes, const Work& work);
  // The connection to the current store, opened when there is none. Throws SqliteError.
  SqliteDatabase& EnsureOpen();
  // Closes the connection at process exit, so the store's journal is folded back into it.
  void CloseAtExit();

  std::mutex mutex_;
  std::unique_ptr<SqliteDatabase> db_;
  std::filesystem::path path_;
  std::uint64_t generation_ = 0;
  pid_t pid_ = 0;
};

}  // namespace win32
