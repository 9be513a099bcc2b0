// The host call behind the CCSID description service: one listing of every CCSID a system
// supports with the host's description of each, asked through the component's own formats
// (CcsidListFormats.h). A receiver too short for the list is followed by one more call with
// room for every entry the list information counts.
#pragma once

#include <vector>

#include "client/programcall/Status.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace programcall {

struct CcsidDescription {
  DWORD ccsid = 0;
  win32::WideString description;  // without trailing blanks; may be empty
};

// Fills *descriptions with the system's CCSIDs, ascending. Fails, with the kind of failure,
// when the name is no system name, the host cannot be reached or ends the call with messages,
// or the reply is malformed: counts that disagree with the entries sent, a CCSID outside 1 to
// 65535 or listed twice, a description longer than the format allows. *descriptions is left
// as it was on failure.
Status ListCcsids(LPCWSTR system, std::vector<CcsidDescription>* descriptions);

}  // namespace programcall
