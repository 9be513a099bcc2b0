#include "client/programcall/PcRequestCcsids.h"

#include "client/programcall/HostCodepage.h"

bool PcEncodesRequests(DWORD ccsid) { return programcall::HostCodepage::EncodesRequests(ccsid); }

std::vector<DWORD> PcRequestCcsids() { return programcall::HostCodepage::RequestCcsids(); }
