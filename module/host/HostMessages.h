// How failed share and session calls are shown. ReportShareApiMessages recognises the two
// share-API messages and shows the system's own explanation; IsExtensionListRejected tells the
// change call to retry without extensions; ShowHostError shows everything else. Every box uses
// the warning icon; the texts are strings of the message library.
#pragma once

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcProgramCall.h"
#include "platform/win32/WinTypes.h"

// The message code of the error records the module makes itself when it cannot go on, such as
// when memory runs out ("Out of memory - cannot perform action.").
constexpr DWORD kOutOfMemoryMessageCode = 16388;

// Call contexts: which request failed.
enum HostCallContext : int {
  kRemoveContext = 3,
  kEndSessionContext = 4,
  kAddContext = 8,
  kChangeContext = 9,
};

// 1 when a message was shown here (after reason 2 of "CPFB68A" the record is deleted and the
// pointer set to null); 0 when the caller should show the error itself.
int ReportShareApiMessages(PcErrorRecord** error, PcProgramCall* call, int context);

// 1 when the current host message says the extension list was refused; shows nothing.
int IsExtensionListRejected(PcErrorRecord** error, PcProgramCall* call, int context);

// Shows a valid error record: host messages in the console's message dialog, anything else
// through the record itself. With no active window the record is deleted, the pointer set to
// null and nothing is shown.
void ShowHostError(PcErrorRecord** error, LPCWSTR system);
