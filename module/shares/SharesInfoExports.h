// The exported entry points through which the console gets, frees and asks a loaded share set.
#pragma once

#include "platform/extras/ModuleExports.h"
#include "module/shares/CSendrelSharesInfo.h"

// Creates a share set for system and loads it (basic or extended by host release); result is
// the loader's answer, 1 = loaded. The object must be freed with DeallocateSendrelSharesInfo,
// also when the load failed; info is null only when no object could be created.
SENDREL_EXPORT void GetAndAllocateSendrelSharesInfo(CSendrelSharesInfo*& info, LPCWSTR system,
                                                     int& result);

// Destroys the share set and sets the pointer to null; a null pointer is left alone.
SENDREL_EXPORT void DeallocateSendrelSharesInfo(CSendrelSharesInfo*& info);

// result = 1 and the share name in buffer (size characters) when a print share of info serves
// the output queue library/queue; 0 otherwise. A null info leaves result unchanged.
SENDREL_EXPORT void IsSendrelPrintShare(CSendrelSharesInfo* info, LPCWSTR queue,
                                         LPCWSTR library, LPWSTR buffer, DWORD size, int& result);
