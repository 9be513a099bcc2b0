// The client core library's page-flag adjustment: the flags every property page of the client
// carries, with the reading order the console runs in added.
#pragma once

#include "platform/win32/WinTypes.h"

// The property-page flags the adjustment works with, as the property sheet reads them.
#ifndef PSP_HASHELP
#define PSP_HASHELP 0x00000020u
#endif
#ifndef PSP_USECALLBACK
#define PSP_USECALLBACK 0x00000080u
#endif
#ifndef PSP_RTLREADING
#define PSP_RTLREADING 0x00000800u
#endif

// The flags given with PSP_RTLREADING added while the right-to-left query is on
// (CoreRightToLeft.h); the other bits are kept as given.
DWORD CoreAdjustPageFlags(DWORD flags);
