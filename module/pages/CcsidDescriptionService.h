// The module's CCSID description service: opened for the system of the first page that needs
// a description, then kept until the module is unloaded and used by every later page,
// whatever its system.
#pragma once

#include "client/programcall/PcCcsidDescriptions.h"
#include "platform/afx/CString.h"

// The open service, or null when it is not open yet.
PcCcsidDescriptions* OpenedCcsidDescriptions();

// The service, opened for the system when it is not open yet; *returnCode 0 with the service,
// non-zero with null when it could not be opened (a later call tries again).
PcCcsidDescriptions* CcsidDescriptionsFor(LPCWSTR system, int* returnCode);

// The description of the CCSID as the service gives it; empty when it has none.
CString DescribeCcsid(PcCcsidDescriptions* service, DWORD ccsid);
