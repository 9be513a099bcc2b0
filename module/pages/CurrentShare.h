// The current share: the one share entry the share pages show. The share lookup lists it into a
// module-wide record array of the host's entry format (ZLSL0100 below release 040400, ZLSL0101
// from it), made on first use and kept until the module is unloaded; the pages read element 0
// of the array that matches their host's release. A lookup for a host of one release leaves
// the other release's array as it was.
#pragma once

#include "client/programcall/PcRecord.h"
#include "platform/afx/CString.h"

// True when a host of this release lists its shares in ZLSL0101 (release 040400 or later).
bool CurrentShareIsExtended(const CString& release);

// The current-share record array of the release's format, made on first need (10 elements);
// null when it cannot be made, with the reason in *error.
PcRecordArray* CurrentShareArray(const CString& release, PcErrorRecord** error);

// Element 0 of the array of the release's format; null when no lookup made that array yet or
// the host sent no entry into it.
PcRecordBase* CurrentShareEntry(const CString& release);

// The lookup's list information and parameters, made on first need and reused by every lookup;
// null when they cannot be made, with the reason in *error.
PcParameterRecord* CurrentShareListInformation(PcErrorRecord** error);
PcParameterRecord* CurrentShareParameters(PcErrorRecord** error);
