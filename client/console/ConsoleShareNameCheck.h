// The console common library's share-name check: asks the host system behind the handle whether
// it accepts the name for a new share, by the host's own naming rules and its text CCSID
// (program "QSYS/QZLSCKSN" of the simulated host, the name sent as UTF-16 so that the host sees
// every character as typed).
#pragma once

#include "client/programcall/HostSystem.h"
#include "platform/win32/WinTypes.h"

// 0 when the host accepts the name. Non-zero when it does not: the host's reason, 1 for an
// empty or blank name, 2 for a character the system's CCSID cannot hold, 3 for a name longer
// than the host's share name field (12 bytes of host text), 4 for a character outside A-Z, a-z,
// 0-9, $ # @ _ and -. -1 when the handle is null or unknown or the host cannot be asked; the
// thread's latest failure (PcLastFailure.h) then says why. A null name is checked as empty.
int ConsoleCheckShareName(PcSystemHandle system, LPCWSTR shareName);
