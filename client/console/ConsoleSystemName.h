// The console services library's system-name conversion: the item's system text as the console
// holds it turned into the name the client's components reach the system by. Blanks and tabs
// around the text are dropped and a..z upper-cased; a text that is then no system name (the
// program-call component's rule, PcSystemName.h) converts to the empty name.
#pragma once

#include "platform/extras/TextEdges.h"

// The converted name, or empty when the text is null, blank or no system name.
win32::WideString ConsoleConvertSystemName(win32::WideStringView text);
win32::WideString ConsoleConvertSystemName(LPCWSTR text);
