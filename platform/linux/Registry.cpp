/*
 * Implements the Windows registry calls on top of RegistryStore. A typical call checks its
 * arguments, turns the HKEY into a stored key and the rights its handle holds, parses names into
 * RegistryName form, and lets the store do the work; results are then copied out by the size rules
 * of the Windows API. Opening and creating add an entry to a shared handle table, and RegCloseKey
 * removes it. HKEY_CURRENT_USER works without an entry and stands for the root of the store.
 * Failures come back as Windows error codes.
 */
#include "platform/win32/Registry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/linux/HandleTable.h"
#include "platform/linux/RegistryNames.h"
#include "platform/linux/RegistryStore.h"
#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

// What a key handle stands for: a key of a store and the access it was granted.
struct OpenKey {
  // Carries the store's generation beside the row id, so the store can refuse a handle that
  // outlived a change of store file.
  StoredKeyRef key;
  // The rights after GrantedAccess has replaced the generic bits, so checks compare specific
  // rights only.
  REGSAM access;
};

HandleTable<OpenKey>& OpenKeys() {
  // Never destroyed, so that static destructors of modules can still close their keys.
  static auto* table = new HandleTable<OpenKey>;
  return *table;
}

RegistryStore& Store() {
  return RegistryStore::Instance();
}

bool IsPredefined(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE ||
         key == HKEY_USERS || key == HKEY_PERFORMANCE_DATA || key == HKEY_CURRENT_CONFIG;
}

enum class Use { kRead, kWrite };

// The key a handle names and the access it holds. The predefined roots other than
// HKEY_CURRENT_USER hold nothing: reads find nothing there, writes are refused.
LONG Resolve(HKEY key, Use use, StoredKeyRef& ref, REGSAM& access) {
  if (key == HKEY_CURRENT_USER) {
    ref = RegistryStore::kRoot;
    access = KEY_ALL_ACCESS;
    return ERROR_SUCCESS;
  }
  // Must come before the table lookup, which knows only handles made by NewHandle.
  if (IsPredefined(key)) return use == Use::kRead ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED;
  // The shared pointer keeps the entry alive while it is copied, even if another thread closes the
  // handle meanwhile.
  std::shared_ptr<OpenKey> open = OpenKeys().Find(reinterpret_cast<std::uintptr_t>(key));
  if (!open) return ERROR_INVALID_HANDLE;
  ref = open->key;
  access = open->access;
  return ERROR_SUCCESS;
}

// Resolves the handle and checks that it holds every right in `needed`.
LONG ResolveFor(HKEY key, Use use, REGSAM needed, StoredKeyRef& ref) {
  REGSAM access = 0;
  if (LONG error = Resolve(key, use, ref, access); error != ERROR_SUCCESS) return error;
  // Every needed bit must be present: a handle with only KEY_SET_VALUE fails a check for
  // KEY_CREATE_SUB_KEY | KEY_SET_VALUE.
  return (access & needed) == needed ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

// The rights a handle opened with `desired` holds: generic rights mapped as Windows maps them
// for keys; everything the current user asks for is granted.
REGSAM GrantedAccess(REGSAM desired) {
  struct Mapping {
    REGSAM generic;
    REGSAM specific;
  };
  constexpr Mapping kMappings[] = {
      {GENERIC_READ, KEY_READ},
      {GENERIC_WRITE, KEY_WRITE},
      {GENERIC_EXECUTE, KEY_EXECUTE},
      {GENERIC_ALL, KEY_ALL_ACCESS},
      {MAXIMUM_ALLOWED, KEY_ALL_ACCESS},
  };
  REGSAM granted = desired;
  for (const Mapping& mapping : kMappings) {
    // Swaps each generic bit for its specific rights, and several add up: GENERIC_READ |
    // GENERIC_WRITE becomes KEY_READ | KEY_WRITE. Specific bits in the request stay as they are.
    if ((desired & mapping.generic) != 0) granted = (granted & ~mapping.generic) | mapping.specific;
  }
  return granted;
}

// The handle is the table's number for the entry, cast to HKEY; it stays valid until RegCloseKey
// removes it.
HKEY NewHandle(StoredKeyRef key, REGSAM desired) {
  auto open = std::make_shared<OpenKey>(OpenKey{key, GrantedAccess(desired)});
  return reinterpret_cast<HKEY>(OpenKeys().Add(std::move(open)));
}

// Copies a name from the store into a caller's buffer of *length characters (terminator
// included); *length receives the characters without terminator, or the number needed when
// they do not fit (then ERROR_MORE_DATA).
LONG CopyName(const std::string& utf8, LPWSTR buffer, LPDWORD length) {
  std::u16string name = Utf8ToUtf16(utf8);
  DWORD needed = static_cast<DWORD>(name.size());
  // Equality is too small as well, because the terminator needs a place: "abc" fails with *length
  // 3 and fits with 4. The number reported is 3 either way, so a caller must add one when it
  // allocates. A null buffer is tested first, so *length is not read then.
  if (buffer == nullptr || *length <= needed) {
    *length = needed;
    return buffer == nullptr ? ERROR_SUCCESS : ERROR_MORE_DATA;
  }
  std::copy(name.begin(), name.end(), buffer);
  buffer[needed] = u'\0';
  *length = needed;
  return ERROR_SUCCESS;
}

// Hands out value data by the RegQueryValueExW rules: a size query without buffer, a copy into
// a buffer large enough, or ERROR_MORE_DATA with the size needed.
LONG CopyData(const std::vector<BYTE>& bytes, LPBYTE data, LPDWORD dataSize) {
  // Callers have already refused a buffer without a size, so there is nothing to copy here either.
  if (dataSize == nullptr) return ERROR_SUCCESS;
  const DWORD needed = static_cast<DWORD>(bytes.size());
  // The capacity must be saved first, since *dataSize is overwritten with the real size whether or
  // not the data fits.
  const DWORD room = *dataSize;
  *dataSize = needed;
  if (data == nullptr) return ERROR_SUCCESS;
  if (room < needed) return ERROR_MORE_DATA;
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (needed > 0) std::memcpy(data, bytes.data(), needed);
  return ERROR_SUCCESS;
}

void StoreFileTime(std::uint64_t time, PFILETIME out) {
  if (out == nullptr) return;
  out->dwLowDateTime = static_cast<DWORD>(time);
  out->dwHighDateTime = static_cast<DWORD>(time >> 32);
}

void StoreCount(DWORD count, LPDWORD out) {
  if (out != nullptr) *out = count;
}

LONG ParseClass(LPCWSTR keyClass, std::string& parsed) {
  if (keyClass == nullptr) {
    parsed.clear();
    return ERROR_SUCCESS;
  }
  // Broken UTF-16, such as a lone surrogate, is refused instead of being stored in altered form.
  std::optional<std::string> text = Utf16ToUtf8Strict(keyClass);
  if (!text) return ERROR_INVALID_PARAMETER;
  parsed = std::move(*text);
  return ERROR_SUCCESS;
}

bool ValidCreateOptions(DWORD options) {
  constexpr DWORD kKnown = REG_OPTION_VOLATILE | REG_OPTION_BACKUP_RESTORE | REG_OPTION_OPEN_LINK;
  // Zero passes, as it sets no bit outside kKnown.
  return (options & ~kKnown) == 0;
}

}  // namespace
}  // namespace win32

using namespace win32;

// A null or empty subKey gives an empty path and so a second, independent handle to the same key.
// The new handle's rights come from `desired` alone, not from those that `key` holds.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result) {
  // From here on *result is null until the call succeeds, so a failed open leaves no stale handle
  // with the caller.
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  StoredKeyRef from;
  REGSAM held = 0;
  if (LONG error = Resolve(key, Use::kRead, from, held); error != ERROR_SUCCESS) return error;
  std::vector<RegistryName> path;
  if (LONG error = ParseKeyPath(subKey, path); error != ERROR_SUCCESS) return error;
  StoredKeyRef found;
  if (LONG error = Store().OpenKey(from, path, found); error != ERROR_SUCCESS) return error;
  *result = NewHandle(found, desired);
  return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                     REGSAM desired, const LPSECURITY_ATTRIBUTES security, PHKEY result,
                     LPDWORD disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  // Unlike in RegOpenKeyExW a null subKey is an error here, while an empty string still opens the
  // key itself.
  if (subKey == nullptr || !ValidCreateOptions(options)) return ERROR_INVALID_PARAMETER;
  StoredKeyRef from;
  REGSAM held = 0;
  if (LONG error = Resolve(key, Use::kWrite, from, held); error != ERROR_SUCCESS) return error;
  std::vector<RegistryName> path;
  if (LONG error = ParseKeyPath(subKey, path); error != ERROR_SUCCESS) return error;
  std::string parsedClass;
  if (LONG error = ParseClass(keyClass, parsedClass); error != ERROR_SUCCESS) return error;

  StoredKeyRef found;
  bool created = false;
  // Passed on instead of being checked here: only the store's walk can tell whether a component is
  // missing, and opening a path that exists needs no right to create.
  const bool mayCreate = (held & KEY_CREATE_SUB_KEY) != 0;
  if (LONG error = Store().CreateKey(from, path, parsedClass, mayCreate, found, created);
      error != ERROR_SUCCESS) {
    return error;
  }
  *result = NewHandle(found, desired);
  if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize) {
  if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) return ERROR_INVALID_PARAMETER;
  StoredKeyRef ref;
  if (LONG error = ResolveFor(key, Use::kRead, KEY_QUERY_VALUE, ref); error != ERROR_SUCCESS) {
    return error;
  }
  RegistryName name;
  if (LONG error = ParseValueName(valueName, name); error != ERROR_SUCCESS) return error;
  StoredValue value;
  if (LONG error = Store().GetValue(ref, name, value); error != ERROR_SUCCESS) return error;
  // Written before the copy, so the caller learns the type even when CopyData returns
  // ERROR_MORE_DATA.
  if (type != nullptr) *type = value.type;
  return CopyData(value.data, data, dataSize);
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataSize) {
  if (data == nullptr && dataSize > 0) return ERROR_INVALID_PARAMETER;
  StoredKeyRef ref;
  if (LONG error = ResolveFor(key, Use::kWrite, KEY_SET_VALUE, ref); error != ERROR_SUCCESS) {
    return error;
  }
  RegistryName name;
  if (LONG error = ParseValueName(valueName, name); error != ERROR_SUCCESS) return error;
  // Null data with size 0 stores an empty value.
  return Store().SetValue(ref, name, type, std::span<const BYTE>(data, data == nullptr ? 0 : dataSize));
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  StoredKeyRef ref;
  if (LONG error = ResolveFor(key, Use::kWrite, KEY_SET_VALUE, ref); error != ERROR_SUCCESS) {
    return error;
  }
  RegistryName name;
  if (LONG error = ParseValueName(valueName, name); error != ERROR_SUCCESS) return error;
  return Store().DeleteValue(ref, name);
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
  if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
  std::vector<RegistryName> path;
  if (LONG error = ParseKeyPath(subKey, path); error != ERROR_SUCCESS) return error;
  StoredKeyRef ref;
  // An empty path deletes the key behind the handle, which takes DELETE on it. Otherwise the right
  // is checked on the starting key: for the path A\B neither A nor B is asked.
  const REGSAM needed = path.empty() ? DELETE : KEY_CREATE_SUB_KEY;
  if (LONG error = ResolveFor(key, Use::kWrite, needed, ref); error != ERROR_SUCCESS) return error;
  // Without the tree flag the store answers ERROR_ACCESS_DENIED for a key that still has subkeys.
  return Store().DeleteKey(ref, path, false);
}

LONG RegDeleteTreeW(HKEY key, LPCWSTR subKey) {
  std::vector<RegistryName> path;
  if (LONG error = ParseKeyPath(subKey, path); error != ERROR_SUCCESS) return error;
  StoredKeyRef ref;
  // With an empty path the key stays but loses its own values as well as its subkeys, hence the
  // additional KEY_SET_VALUE.
  const REGSAM needed = path.empty() ? (KEY_CREATE_SUB_KEY | KEY_SET_VALUE) : KEY_CREATE_SUB_KEY;
  if (LONG error = ResolveFor(key, Use::kWrite, needed, ref); error != ERROR_SUCCESS) return error;
  return path.empty() ? Store().ClearKey(ref) : Store().DeleteKey(ref, path, true);
}

LONG RegCloseKey(HKEY key) {
  // These roots have no table entry, so closing one changes nothing and may be repeated.
  if (IsPredefined(key)) return ERROR_SUCCESS;
  return OpenKeys().Remove(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS
                                                                  : ERROR_INVALID_HANDLE;
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                   LPWSTR keyClass, LPDWORD classLength, PFILETIME lastWriteTime) {
  if (name == nullptr || nameLength == nullptr || (keyClass != nullptr && classLength == nullptr)) {
    return ERROR_INVALID_PARAMETER;
  }
  StoredKeyRef ref;
  if (LONG error = ResolveFor(key, Use::kRead, KEY_ENUMERATE_SUB_KEYS, ref); error != ERROR_SUCCESS) {
    return error;
  }
  StoredSubkey subkey;
  // An index past the last subkey gives ERROR_NO_MORE_ITEMS, which is how a caller's loop ends.
  if (LONG error = Store().SubkeyAt(ref, index, subkey); error != ERROR_SUCCESS) return error;
  // Success replaces the capacity in *nameLength by the name's length, so a loop over indexes must
  // set it again before each call.
  if (LONG error = CopyName(subkey.name, name, nameLength); error != ERROR_SUCCESS) return error;
  // Without a class buffer *classLength is left untouched.
  if (keyClass != nullptr) {
    if (LONG error = CopyName(subkey.keyClass, keyClass, classLength); error != ERROR_SUCCESS) {
      return error;
    }
  }
  StoreFileTime(subkey.lastWrite, lastWriteTime);
  return ERROR_SUCCESS;
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength,
                   LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  if (valueName == nullptr || valueNameLength == nullptr || reserved != nullptr ||
      (data != nullptr && dataSize == nullptr)) {
    return ERROR_INVALID_PARAMETER;
  }
  StoredKeyRef ref;
  if (LONG error = ResolveFor(key, Use::kRead, KEY_QUERY_VALUE, ref); error != ERROR_SUCCESS) {
    return error;
  }
  StoredValue value;
  if (LONG error = Store().ValueAt(ref, index, value); error != ERROR_SUCCESS) return error;
  // The name goes first: if it does not fit, the call ends before the type or data size is
  // written. If only the data does not fit, the name and type have already been delivered.
  if (LONG error = CopyName(value.name, valueName, valueNameLength); error != ERROR_SUCCESS) {
    return error;
  }
  if (type != nullptr) *type = value.type;
  return CopyData(value.data, data, dataSize);
}

LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classLength, LPDWORD reserved,
                      LPDWORD subKeys, LPDWORD maxSubKeyLength, LPDWORD maxClassLength,
                      LPDWORD values, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                      LPDWORD securityDescriptorSize, PFILETIME lastWriteTime) {
  if (reserved != nullptr || (keyClass != nullptr && classLength == nullptr)) {
    return ERROR_INVALID_PARAMETER;
  }
  StoredKeyRef ref;
  if (LONG error = ResolveFor(key, Use::kRead, KEY_QUERY_VALUE, ref); error != ERROR_SUCCESS) {
    return error;
  }
  StoredKeyInfo info;
  if (LONG error = Store().Info(ref, info); error != ERROR_SUCCESS) return error;
  // A length pointer without a buffer is a size query, which CopyName answers with success. A
  // class that does not fit its buffer ends the call before any count is stored.
  if (classLength != nullptr) {
    if (LONG error = CopyName(info.keyClass, keyClass, classLength); error != ERROR_SUCCESS) {
      return error;
    }
  }
  // Null pointers are skipped, so a caller passes only those it is interested in. Name and class
  // lengths exclude the terminator: if the longest subkey name is "Fonts", 5 is reported and a
  // buffer of 6 is needed.
  StoreCount(info.subKeys, subKeys);
  StoreCount(info.maxSubKeyLength, maxSubKeyLength);
  StoreCount(info.maxClassLength, maxClassLength);
  StoreCount(info.values, values);
  StoreCount(info.maxValueNameLength, maxValueNameLength);
  StoreCount(info.maxValueLength, maxValueLength);
  // The store keeps no security descriptors, so their size is zero.
  StoreCount(0, securityDescriptorSize);
  StoreFileTime(info.lastWrite, lastWriteTime);
  return ERROR_SUCCESS;
}
