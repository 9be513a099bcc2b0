/*
 * Checks the CCSID against HostCodepage and echoes it back; no text is converted.
 */
#include "client/core/CoreCcsid.h"

#include "client/programcall/HostCodepage.h"

int CoreLookUpCcsid(DWORD ccsid, DWORD* valueOut, int reserved) {
  if (valueOut == nullptr || !programcall::HostCodepage::IsKnown(ccsid)) return 1;
  *valueOut = ccsid;
  return 0;
}
