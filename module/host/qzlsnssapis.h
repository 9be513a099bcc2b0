// The share and session calls that change the host: add and change a file share or a print
// share, remove a share, end sessions. Each fills the parameter record of its host program,
// calls it on the named system and shows a failure through the host message reporting.
//
// Error-record pointer: the caller's; each call sets it to null first.
// - Add and change: 0 = accepted, -1 = failure. After a failed host call the error has been
//   shown and the pointer is null again; after a failure while the parameters were prepared it
//   holds the record for the caller to show and delete. The marker of a record that could not
//   be allocated is left as it is and nothing is shown for it.
// - Remove and end session: a failed call is shown and its record stays in the pointer for the
//   caller to delete, unless the reporting deleted it (then the pointer is null). With no active
//   window nothing is shown and the record stays, so a null pointer always means success.
#pragma once

#include "client/programcall/PcErrorRecord.h"
#include "platform/extras/ModuleExports.h"
#include "platform/afx/CStringArray.h"
#include "platform/win32/WinTypes.h"

int AddFileShare(LPCWSTR shareName, LPCWSTR description, LPCWSTR path, int maxUsers,
                 LPCWSTR permission, LPCWSTR system, PcErrorRecord** error,
                 int textConversionCcsid, LPCWSTR textConversionCode,
                 const CStringArray* extensions, DWORD extensionCount);

int ChangeFileShare(LPCWSTR shareName, LPCWSTR description, LPCWSTR path, int maxUsers,
                    LPCWSTR permission, LPCWSTR system, PcErrorRecord** error,
                    int textConversionCcsid, LPCWSTR textConversionCode,
                    const CStringArray* extensions, DWORD extensionCount);

int AddPrintShare(LPCWSTR shareName, LPCWSTR outputQueue, LPCWSTR description,
                  LPCWSTR printType, LPCWSTR printerText, LPCWSTR printerFile, LPCWSTR system,
                  int published, PcErrorRecord** error);

int ChangePrintShare(LPCWSTR shareName, LPCWSTR outputQueue, LPCWSTR description,
                     LPCWSTR printType, LPCWSTR printerText, LPCWSTR printerFile, LPCWSTR system,
                     int published, PcErrorRecord** error);

// Removes a share; exported by number only.
SENDREL_EXPORT void RemoveShare(LPCWSTR shareName, LPCWSTR system, PcErrorRecord** error);

// Ends the session sessionId (8 bytes) with selector "*SESSID", or the sessions of a
// workstation address (the expanded form for an IPv6 address from release 060100).
void EndSession(LPCWSTR selectorOrAddress, const BYTE* sessionId, LPCWSTR system,
                PcErrorRecord** error);
