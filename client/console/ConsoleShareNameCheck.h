// The console common library's share-name check: asks the host system behind the handle whether
// it accepts the name for a new share, by the host's own naming rules.
#pragma once

#include "client/programcall/HostSystem.h"
#include "platform/win32/WinTypes.h"

// 0 when the host accepts the name; non-zero when it does not, and also when the handle is null
// or unknown or the host cannot be asked (the thread's latest failure then says why).
int ConsoleCheckShareName(PcSystemHandle system, LPCWSTR shareName);
