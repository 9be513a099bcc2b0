// The trace set-up the console's components share. The first call in a process reads the trace
// configuration from the current user's registry key
// "Software\Orvane\Quillon Express\Internal Components\Fathomdesk\Trace" and, when tracing is
// on, opens the shared trace sink; every call then tells its caller whether to trace.
// The configuration is read once per process; later registry changes are not seen.
#pragma once

#include "platform/extras/ModuleExports.h"
#include "platform/win32/WinTypes.h"

class CDumpContext;

// Returns 1 when the module named moduleName should trace, and then writes the start tick, the
// trace flag word and the shared sink to the three outputs; returns 0 and leaves the outputs
// untouched otherwise. When the trace file named there cannot be opened, the sink has no file
// and the first call leaves the reason as the thread's last error.
extern "C" SENDREL_EXPORT int TesselGlobalInitTrace(LPCWSTR moduleName, DWORD* startTickOut,
                                                      DWORD* flagsOut, CDumpContext** sinkOut);
