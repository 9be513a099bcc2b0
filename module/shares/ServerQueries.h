// The exported questions about one host system that are answered without a share list: under
// which name the PC reaches the server (here), and whether the server uses network
// authentication (CSendrelSharesInfo::IsSendrelKerberosEnabled). Neither shows an error.
#pragma once

#include "platform/extras/ModuleExports.h"
#include "platform/win32/WinTypes.h"

// Writes into buffer (size + 1 characters) the name under which the PC reaches the server of
// system, and returns 1; returns 0 when the host cannot be asked, sends no entry, or the name
// does not fit.
SENDREL_EXPORT int GetSendrelServerName(LPCWSTR system, LPWSTR buffer, DWORD size);
