// The module's entry points as the console binds them: each export's number and the type of
// the function behind it. Member functions are called with the object as first argument, as
// the platform's calling convention passes it.
#pragma once

#include "module/shares/ShareData.h"
#include "platform/win32/WinTypes.h"

class CSendrelSharesInfo;  // opaque to the console: only the exports touch it

namespace entrypoints {

inline constexpr WORD kIsSendrelKerberosEnabled = 86;
using IsSendrelKerberosEnabledFn = int (*)(LPCWSTR system);

inline constexpr WORD kGetShareCount = 207;
using GetShareCountFn = int (*)(CSendrelSharesInfo* info, int listKind);

inline constexpr WORD kGetShare = 209;
using GetShareFn = ShareData* (*)(CSendrelSharesInfo* info, int listKind, int index);

inline constexpr WORD kGetSendrelServerName = 215;
using GetSendrelServerNameFn = int (*)(LPCWSTR system, LPWSTR buffer, DWORD size);

inline constexpr WORD kDeallocateSendrelSharesInfo = 216;
using DeallocateSendrelSharesInfoFn = void (*)(CSendrelSharesInfo*& info);

inline constexpr WORD kIsSendrelPrintShare = 217;
using IsSendrelPrintShareFn = void (*)(CSendrelSharesInfo* info, LPCWSTR queue, LPCWSTR library,
                                       LPWSTR buffer, DWORD size, int& result);

inline constexpr WORD kGetAndAllocateSendrelSharesInfo = 218;
using GetAndAllocateSendrelSharesInfoFn = void (*)(CSendrelSharesInfo*& info, LPCWSTR system,
                                                   int& result);

}  // namespace entrypoints
