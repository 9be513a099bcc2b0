// The client core library's right-to-left query: whether the console runs with right-to-left
// display adjustments (mirrored reading order, marks that keep left-to-right texts readable).
// The user turns them on with the DWORD "Right to left" under the console's settings key
// "Display" (CoreUserSettings.h); any non-zero value is on, anything else or nothing is off.
#pragma once

#include "platform/win32/WinTypes.h"

// Non-zero when right-to-left display adjustments are active; read anew on every call.
int CoreIsRightToLeft();

// The setting's value name in the console's "Display" key.
inline constexpr const WCHAR* kRightToLeftValue = _T("Right to left");
