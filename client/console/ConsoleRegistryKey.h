// The console services library's key creation: opens (creating it when missing) a per-user
// settings key of the console. The library places every such key below its own root,
// "Software\Orvane\Quillon Express\Console\", so callers name only their relative path.
#pragma once

#include "client/core/CoreUserSettings.h"
#include "platform/win32/Registry.h"

// Opens or creates root\subkey below the root of the console's settings, with the registry class
// and access given. Returns 0 and the key in *result on success, a registry error code otherwise.
LONG ConsoleCreateRegistryKey(HKEY hive, LPCWSTR subkey, LPCWSTR keyClass, DWORD options,
                              REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result);
