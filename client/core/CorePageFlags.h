// The client core library's page-flag adjustment: the flags every property page of the client
// carries, with the reading order the console runs in added.
#pragma once

#include "platform/win32/Prsht.h"
#include "platform/win32/WinTypes.h"

// The flags given with PSP_RTLREADING added while the right-to-left query is on
// (CoreRightToLeft.h); the other bits are kept as given.
DWORD CoreAdjustPageFlags(DWORD flags);
