// The console services library's system queries and release, as a property page uses them: the
// console's system object for a system and the program-call component's handle for it. The
// console keeps one system object per system for the life of the process, so the handles the
// queries give stay valid as long as the page that holds them.
//
// The queries show nothing: a failure to reach the system becomes the system object's pending
// error, reported later by whoever takes it. `owner` is the window the query runs for.
#pragma once

#include "client/console/ConsoleSystem.h"
#include "platform/win32/WinTypes.h"

// The console's system object for the system, reached through the program-call component.
// Returns 0 with the object in *system, also when reaching failed (its pending error tells
// why); non-zero with *system null when the name is no system name.
int ConsoleQuerySystem(HWND owner, LPCWSTR systemName, ConsoleSystemHandle* system);

// The program-call component's handle for the system, the one the first query reached (which
// this query makes first when it was not made yet). Returns 0 with the handle in *host;
// non-zero with *host null when the name is no system name or the system was not reached.
int ConsoleQueryHostSystem(HWND owner, LPCWSTR systemName, PcSystemHandle* host);

// The console's system object for the system when a query made it, else null.
ConsoleSystemHandle ConsoleFindSystem(LPCWSTR systemName);

// The program-call component's release-system for a console system object, after its failure
// was shown: the handle it reached is released (PcReleaseSystem) and forgotten, so the next
// query asks the host anew. A null object is ignored; its pending error is left as it is.
void ConsoleReleaseSystem(ConsoleSystemHandle system);
