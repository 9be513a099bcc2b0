// The program-call component's CCSID description service: the CCSIDs a host system knows and
// what it calls each of them. Opening the service for a system asks that host once for its
// whole table; every description afterwards is answered from what that call brought, for as
// long as the service lives, whatever system later asks.
#pragma once

#include "platform/win32/WinTypes.h"

struct PcCcsidDescriptions;

// Opens the service for the system. *returnCode 0 with the service; non-zero with null when the
// name is no system name, the host cannot be reached or refused the listing (the thread's
// latest failure, PcLastFailure.h, says why).
PcCcsidDescriptions* PcOpenCcsidDescriptions(LPCWSTR system, int* returnCode);

// Writes the description of ccsid into buffer, zero-terminated and cut to the buffer. On entry
// *bufferBytes is the buffer's size in bytes; on return it is the size the whole description
// needs, terminator included. *returnCode 0 when the CCSID was described; non-zero when the
// service does not know it (the buffer then holds an empty text) or the buffer was too small.
void PcDescribeCcsid(PcCcsidDescriptions* service, DWORD ccsid, WCHAR* buffer, DWORD* bufferBytes,
                     int* returnCode);

// The number of CCSIDs the service knows, and the one at index (ascending; 0 past the end).
int PcCcsidCount(const PcCcsidDescriptions* service);
DWORD PcCcsidAt(const PcCcsidDescriptions* service, int index);

// Closes the service; null is ignored.
void PcCloseCcsidDescriptions(PcCcsidDescriptions* service);
