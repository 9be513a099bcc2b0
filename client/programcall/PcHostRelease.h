// The program-call helpers the module uses beside the calls themselves: the host release
// query and, through PcMessageLibrary.h, the message-library directory query.
#pragma once

#include "client/programcall/PcMessageLibrary.h"
#include "platform/win32/WinTypes.h"

// Fills buffer with the system's six-digit release text ("050300") and its terminator, asking
// the host when the component does not know it yet. Leaves the buffer unchanged when the host
// cannot be reached, gives no valid release, or bufferBytes is below 14; a system that cannot be
// reached is the thread's latest failure then (PcLastFailure.h).
void PcQueryHostRelease(LPCWSTR upperCasedSystem, WCHAR* buffer, DWORD bufferBytes);
