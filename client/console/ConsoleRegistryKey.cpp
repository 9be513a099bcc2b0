/*
 * Prefixes the caller's relative path with kConsoleSettingsRoot and leaves the rest to
 * RegCreateKeyExW.
 */
#include "client/console/ConsoleRegistryKey.h"

#include <string>

#include "platform/extras/TextEdges.h"

LONG ConsoleCreateRegistryKey(HKEY hive, LPCWSTR subkey, LPCWSTR keyClass, DWORD options,
                              REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result) {
  if (subkey == nullptr || result == nullptr) return ERROR_INVALID_PARAMETER;
  // The subkey is appended directly, so the root must end with a backslash.
  win32::WideString path(kConsoleSettingsRoot);
  path += subkey;
  DWORD disposition = 0;
  // The disposition is dropped: callers can't tell a new key from an existing one.
  return RegCreateKeyExW(hive, path.c_str(), 0, const_cast<LPWSTR>(keyClass), options, access,
                         security, result, &disposition);
}
