// The client core library's resource-directory query: where the client's resource libraries
// ("HKRUMNSS.DLL", "HKRUNMRI.DLL") and help file lie. The directory is the program-call
// component's message-library directory: $SENDREL_RESOURCE_DIR when set, else the directory
// the build puts them in; it ends with a separator. A directory named by the environment is not
// checked: when it is missing, loading a library from it fails at the caller. Where neither
// names one, the query fails.
#pragma once

#include "platform/win32/WinTypes.h"

// Copies the directory, zero-terminated, into buffer (bufferChars wide characters) and its
// length without the terminator into *lengthOut. Returns 0 on success; non-zero, writing
// nothing into buffer, when the buffer is missing or too small (then *lengthOut, when given,
// holds the length needed) or when the directory is unknown (then *lengthOut is 0). The
// reserved arguments are 0.
int CoreGetResourceDirectory(int reserved, WCHAR* buffer, DWORD bufferChars, DWORD* lengthOut,
                             int reserved2);
