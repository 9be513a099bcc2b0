// The name filter of the path browse: a pattern in which "*" stands for any run of characters
// and "?" for any one, letters A-Z compared without regard to case. The empty pattern takes
// every name.
#pragma once

#include "platform/extras/TextEdges.h"

bool ConsoleNameMatchesFilter(win32::WideStringView filter, win32::WideStringView name);
