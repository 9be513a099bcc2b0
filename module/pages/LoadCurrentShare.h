// The share lookup: before the console shows the properties of an existing share it asks the
// module to list that one share with "QSYS/QZLSOLST". The entry stays in the current-share
// record array of the host's format (CurrentShare.h), where the share pages read it.
#pragma once

#include "platform/extras/ModuleExports.h"
#include "platform/win32/WinTypes.h"

// 1 when the host listed the share; 0 when it did not (a share that does not exist shows
// nothing) or the call failed, which has then been shown to the user. The share name is sent as
// given, the system name upper-cased. Exported by number only.
extern "C" SENDREL_EXPORT int LoadCurrentShare(LPCWSTR system, LPCWSTR share);
