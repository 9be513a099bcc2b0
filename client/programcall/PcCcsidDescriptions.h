// The program-call component's CCSID description service: the CCSIDs a host system knows and
// what it calls each of them. Opening the service for a system asks that host once for its
// whole table (one call of the host's CCSID listing program); every description afterwards is
// answered from what that call brought, for as long as the service lives, whatever system
// later asks. A service is used from one thread at a time.
#pragma once

#include "platform/win32/WinTypes.h"

struct PcCcsidDescriptions;

// Return codes of PcDescribeCcsid; PcOpenCcsidDescriptions answers 0 or a PcFailureKind.
enum PcCcsidReturnCode : int {
  PC_CCSID_OK = 0,
  PC_CCSID_UNKNOWN = 1,           // the service does not know the CCSID
  PC_CCSID_BUFFER_TOO_SMALL = 2,  // the description was cut to the buffer
  PC_CCSID_NO_SERVICE = 3,        // no service, or no buffer size, was given
};

// Opens the service for the system. *returnCode 0 with the service; non-zero with null when the
// name is no system name, the host cannot be reached, refused the listing or sent a malformed
// one: the return code is then the kind of the failure (PcFailureKind), which is the thread's
// latest failure too (PcLastFailure.h), with the text that says why.
PcCcsidDescriptions* PcOpenCcsidDescriptions(LPCWSTR system, int* returnCode);

// Writes the description of ccsid into buffer, zero-terminated and cut to the buffer. On entry
// *bufferBytes is the buffer's size in bytes; on return it is the size the whole description
// needs, terminator included (2 for a CCSID the service does not know). *returnCode 0 when the
// CCSID was described whole; PC_CCSID_UNKNOWN when the service does not know it (the buffer
// then holds an empty text); PC_CCSID_BUFFER_TOO_SMALL when the buffer was too small (it holds
// as much as fits, or nothing when it cannot even hold the terminator); PC_CCSID_NO_SERVICE,
// touching nothing else, for a null service or size.
void PcDescribeCcsid(PcCcsidDescriptions* service, DWORD ccsid, WCHAR* buffer, DWORD* bufferBytes,
                     int* returnCode);

// The number of CCSIDs the service knows, and the one at index (ascending; 0 past the end).
// A null service knows none.
int PcCcsidCount(const PcCcsidDescriptions* service);
DWORD PcCcsidAt(const PcCcsidDescriptions* service, int index);

// Closes the service; null is ignored.
void PcCloseCcsidDescriptions(PcCcsidDescriptions* service);
