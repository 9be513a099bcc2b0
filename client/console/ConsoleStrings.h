// The console services library's string loader: a string of the resource library the caller's
// class-library state reads from (AfxGetResourceHandle), so that a module's dialogs get their
// texts from the module's own library while its state is current.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/WinTypes.h"

// The string `id`, whatever its length; empty when the library has no such string.
CString ConsoleLoadString(UINT id);
