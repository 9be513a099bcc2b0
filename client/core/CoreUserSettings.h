// The client's per-user settings of the console, read from the current user's registry below
// "Software\Orvane\Quillon Express\Console\". A missing key, a missing value or a value of
// another type reads as nothing, so every setting falls back to its default on its own.
#pragma once

#include <optional>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

// Root of the console's settings under HKEY_CURRENT_USER, ending with a backslash.
inline constexpr const WCHAR* kConsoleSettingsRoot =
    _T("Software\\Orvane\\Quillon Express\\Console\\");

// The key of the console's display settings: reading order and dialog font.
inline constexpr const WCHAR* kDisplaySettingsKey = _T("Display");

namespace clientcore {

// The REG_DWORD value `value` of root\subkey; nothing when absent or of another type.
std::optional<DWORD> ReadConsoleDword(LPCWSTR subkey, LPCWSTR value);

// The REG_SZ value `value` of root\subkey without its terminator; nothing when absent, of
// another type, or not a whole number of characters.
std::optional<win32::WideString> ReadConsoleText(LPCWSTR subkey, LPCWSTR value);

}  // namespace clientcore
