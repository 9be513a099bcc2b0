// The host text CCSIDs the component can encode requests in, for those who set up hosts and
// must not give one a CCSID no call could then be made in. A call to a system of any other
// CCSID fails at once (PC_FAILURE_CCSID).
#pragma once

#include <vector>

#include "platform/win32/WinTypes.h"

// True when requests can be encoded in the CCSID.
bool PcEncodesRequests(DWORD ccsid);

// Every such CCSID, ascending.
std::vector<DWORD> PcRequestCcsids();
