#include "client/programcall/PcRequestCcsids.h"

#include "client/programcall/HostCodepage.h"

bool PcEncodesRequests(DWORD ccsid) { return programcall::HostCodepage::EncodesRequests(ccsid); }

std::vector<DWORD> PcRequestCcsids() {
  // DWORD is unsigned long on Windows, a type apart from the component's std::uint32_t.
  std::vector<std::uint32_t> ccsids = programcall::HostCodepage::RequestCcsids();
  return std::vector<DWORD>(ccsids.begin(), ccsids.end());
}
