// The Windows registry of the current user, kept in a per-user SQLite store
// (SendrelConfigDirectory()/registry.db, created on first use). Only HKEY_CURRENT_USER holds
// keys. The other predefined roots are known but hold nothing here: opening, querying or
// enumerating below them answers ERROR_FILE_NOT_FOUND, and creating, setting or deleting below
// them answers ERROR_ACCESS_DENIED.
//
// Key paths are separated by "\", compared without regard to case (the case a key was created
// with is kept), a trailing "\" is ignored, and an empty component (a leading or doubled "\")
// is refused with ERROR_INVALID_PARAMETER; value names are compared without regard to case too.
// Values are kept as the raw bytes given with their type (a REG_DWORD is 4 little-endian bytes;
// strings keep whatever terminators the caller wrote). A handle is granted the access it asked
// for, and an operation its access does not cover answers ERROR_ACCESS_DENIED. Handles are
// process-wide and may be used from any thread; two processes may use the store at once. When
// the store cannot be read or written, calls answer ERROR_REGISTRY_CORRUPT (not a store this
// code can read) or ERROR_REGISTRY_IO_FAILED, never crash; LastRegistryErrorText()
// (platform/extras/RegistryErrors.h) says which file failed and why. A store whose file or
// folder has no write permission is read, and a write to it answers ERROR_REGISTRY_IO_FAILED.
// Key and value names are refused with ERROR_INVALID_PARAMETER when they hold an unpaired
// surrogate, rather than folded into another name. A handle whose key was deleted
// answers ERROR_KEY_DELETED. When SENDREL_HOME changes, the registry follows it to the new
// store and handles opened on the old one answer ERROR_INVALID_HANDLE.
#pragma once

#include "platform/win32/SecurityAttributes.h"
#include "platform/win32/WinTypes.h"

using REGSAM = DWORD;
using LSTATUS = LONG;

// A point in time, in 100-nanosecond units since 1601-01-01 UTC.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
using PFILETIME = FILETIME*;

#define ERROR_REGISTRY_CORRUPT 1015L
#define ERROR_REGISTRY_IO_FAILED 1016L
#define ERROR_KEY_DELETED 1018L

// The predefined roots; 32-bit values sign-extended into the handle, as Windows has them.
#define SENDREL_PREDEFINED_KEY(value) \
  (reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(value))))
#define HKEY_CLASSES_ROOT SENDREL_PREDEFINED_KEY(0x80000000u)
#define HKEY_CURRENT_USER SENDREL_PREDEFINED_KEY(0x80000001u)
#define HKEY_LOCAL_MACHINE SENDREL_PREDEFINED_KEY(0x80000002u)
#define HKEY_USERS SENDREL_PREDEFINED_KEY(0x80000003u)
#define HKEY_PERFORMANCE_DATA SENDREL_PREDEFINED_KEY(0x80000004u)
#define HKEY_CURRENT_CONFIG SENDREL_PREDEFINED_KEY(0x80000005u)

// Value types.
#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_DWORD_LITTLE_ENDIAN 4u
#define REG_DWORD_BIG_ENDIAN 5u
#define REG_LINK 6u
#define REG_MULTI_SZ 7u
#define REG_QWORD 11u
#define REG_QWORD_LITTLE_ENDIAN 11u

// Access rights of a key handle.
#define DELETE 0x00010000u
#define READ_CONTROL 0x00020000u
#define WRITE_DAC 0x00040000u
#define WRITE_OWNER 0x00080000u
#define MAXIMUM_ALLOWED 0x02000000u
#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_NOTIFY 0x0010u
#define KEY_CREATE_LINK 0x0020u
#define KEY_WOW64_64KEY 0x0100u
#define KEY_WOW64_32KEY 0x0200u
#define KEY_READ 0x00020019u
#define KEY_EXECUTE KEY_READ
#define KEY_WRITE 0x00020006u
#define KEY_ALL_ACCESS 0x000F003Fu

// Key creation options and dispositions. A volatile key is accepted and kept like any other.
#define REG_OPTION_NON_VOLATILE 0x0u
#define REG_OPTION_VOLATILE 0x1u
#define REG_OPTION_BACKUP_RESTORE 0x4u
#define REG_OPTION_OPEN_LINK 0x8u
#define REG_CREATED_NEW_KEY 1u
#define REG_OPENED_EXISTING_KEY 2u

// Opens the existing key `subKey` below `key` (an empty or null subkey opens `key` again) with
// access `desired` (GENERIC_READ/GENERIC_WRITE/GENERIC_ALL map to KEY_READ/KEY_WRITE/
// KEY_ALL_ACCESS, MAXIMUM_ALLOWED to KEY_ALL_ACCESS). 0 and the new handle in *result, or
// ERROR_FILE_NOT_FOUND, ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER; *result is null then.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result);

// Opens `subKey` below `key`, creating it and every missing key on its path (with class
// `keyClass` for the keys it creates) when it does not exist; creating needs KEY_CREATE_SUB_KEY
// on `key`. *disposition (when given) receives REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY.
// `security` is ignored. 0 and the handle in *result, or a registry error.
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                     REGSAM desired, const LPSECURITY_ATTRIBUTES security, PHKEY result,
                     LPDWORD disposition);

// Reads the value `valueName` (null or empty: the key's default value). *type receives its
// type. With `data` null, *dataSize receives its size in bytes; with a buffer of *dataSize
// bytes the value is copied and *dataSize set to its size, or, when it does not fit, the answer
// is ERROR_MORE_DATA with the size needed in *dataSize. ERROR_FILE_NOT_FOUND when there is no
// such value; needs KEY_QUERY_VALUE.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize);

// Sets the value `valueName` to `dataSize` bytes of `data` with type `type`, replacing it when
// it exists (its place in the enumeration is kept). Needs KEY_SET_VALUE.
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataSize);

// Deletes the value; ERROR_FILE_NOT_FOUND when there is none. Needs KEY_SET_VALUE.
LONG RegDeleteValueW(HKEY key, LPCWSTR valueName);

// Deletes the key `subKey` below `key` with its values; ERROR_ACCESS_DENIED when it has subkeys,
// as on Windows. Needs KEY_CREATE_SUB_KEY on `key`; an empty subkey deletes `key` itself, which
// needs DELETE. HKEY_CURRENT_USER itself cannot be deleted.
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey);

// Deletes the key `subKey` below `key` with all its subkeys and values, in one step. A null
// subkey deletes the subkeys and values of `key` and keeps the key. Needs KEY_CREATE_SUB_KEY
// on `key` (and KEY_SET_VALUE for a null subkey).
LONG RegDeleteTreeW(HKEY key, LPCWSTR subKey);

// Closes a handle; closing a predefined root is allowed and does nothing. ERROR_INVALID_HANDLE
// for a handle that is not open (closing twice included).
LONG RegCloseKey(HKEY key);

// The subkey at `index` in name order (case-insensitive): its name into `name` (*nameLength
// characters on input, terminator included; the length without terminator on output), its
// class likewise when `keyClass` is given, and its last write time. ERROR_NO_MORE_ITEMS past
// the last subkey; ERROR_MORE_DATA, with the length needed (without terminator) in the
// length that was too small, when a text does not fit. Needs KEY_ENUMERATE_SUB_KEYS.
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                   LPWSTR keyClass, LPDWORD classLength, PFILETIME lastWriteTime);

// The value at `index` in the order the values were first set: its name as for RegEnumKeyExW,
// and its type and data as for RegQueryValueExW. ERROR_NO_MORE_ITEMS past the last value.
// Needs KEY_QUERY_VALUE.
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength,
                   LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);

// Facts about a key, each output optional: its class (as for RegEnumKeyExW), the number of
// subkeys, the longest subkey name and subkey class (characters, no terminator), the number of
// values, the longest value name (characters) and value data (bytes), the security descriptor
// size (always 0) and the last write time. Needs KEY_QUERY_VALUE.
LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classLength, LPDWORD reserved,
                      LPDWORD subKeys, LPDWORD maxSubKeyLength, LPDWORD maxClassLength,
                      LPDWORD values, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                      LPDWORD securityDescriptorSize, PFILETIME lastWriteTime);
