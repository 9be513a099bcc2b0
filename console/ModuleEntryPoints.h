// The module's entry points as the console binds them: each export's number, the name traces
// show it by, and the type of the function behind it. Member functions are called with the
// object as first argument, as the platform's calling convention passes it.
#pragma once

#include "module/shares/ShareData.h"
#include "platform/afx/CString.h"
#include "platform/win32/Unknwn.h"
#include "platform/win32/WinTypes.h"

class CDumpContext;
class CWinNetHoodFileProp;
class CWinNetHoodPrintProp;
class CZLSActiveSessionDialog;
class CZLSActiveSessionList;
class CZLSFileTextConversion;
class CSendrelSharesInfo;  // opaque to the console: only the exports touch it
class PcErrorRecord;

namespace entrypoints {

// One export: bound by its number, or by its plain name when `byName` is set (the name then
// is the export's real name, not only the one traces show).
template <typename Function>
struct EntryPoint {
  WORD ordinal;
  const char* name;
  bool byName = false;
};

// The constructor of the text conversion page.
using CZLSFileTextConversionFn = void (*)(CZLSFileTextConversion* self, IUnknown* dataObject,
                                          CString systemName, CString extraText, int pageMode);
inline constexpr EntryPoint<CZLSFileTextConversionFn> kCZLSFileTextConversion{
    81, "CZLSFileTextConversion"};

// Constructors are called on storage the console allocates (sizeof the class, global operator
// new), the object first.
using CZLSActiveSessionDialogFn = void (*)(CZLSActiveSessionDialog* self,
                                           CZLSActiveSessionList* list);
inline constexpr EntryPoint<CZLSActiveSessionDialogFn> kCZLSActiveSessionDialog{
    82, "CZLSActiveSessionDialog"};

using CZLSActiveSessionListFn = void (*)(CZLSActiveSessionList* self, CString systemName,
                                         CString displayName);
inline constexpr EntryPoint<CZLSActiveSessionListFn> kCZLSActiveSessionList{
    83, "CZLSActiveSessionList"};

using ShowDialogFn = int (*)(CZLSActiveSessionDialog* self);
inline constexpr EntryPoint<ShowDialogFn> kShowDialog{87, "showDialog"};

using IsSendrelKerberosEnabledFn = int (*)(LPCWSTR system);
inline constexpr EntryPoint<IsSendrelKerberosEnabledFn> kIsSendrelKerberosEnabled{
    86, "IsSendrelKerberosEnabled"};

using TesselGlobalInitTraceFn = int (*)(LPCWSTR moduleName, DWORD* startTickOut, DWORD* flagsOut,
                                        CDumpContext** sinkOut);
inline constexpr EntryPoint<TesselGlobalInitTraceFn> kTesselGlobalInitTrace{
    89, "TesselGlobalInitTrace", true};

using RemoveShareFn = void (*)(LPCWSTR shareName, LPCWSTR system, PcErrorRecord** error);
inline constexpr EntryPoint<RemoveShareFn> kRemoveShare{127, "RemoveShare"};

using LoadCurrentShareFn = int (*)(LPCWSTR system, LPCWSTR shareName);
inline constexpr EntryPoint<LoadCurrentShareFn> kLoadCurrentShare{162, "LoadCurrentShare"};

// The constructor of the file share page.
using CWinNetHoodFilePropFn = void (*)(CWinNetHoodFileProp* self, IUnknown* dataObject,
                                       CString systemName, CString extraText1, UINT pageMode,
                                       CString extraText2);
inline constexpr EntryPoint<CWinNetHoodFilePropFn> kCWinNetHoodFileProp{182, "CWinNetHoodFileProp"};

// The constructor of the print share page.
using CWinNetHoodPrintPropFn = void (*)(CWinNetHoodPrintProp* self, IUnknown* dataObject,
                                        CString systemName, CString extraText, UINT pageMode,
                                        CString givenQueueName, CString givenQueueLibrary);
inline constexpr EntryPoint<CWinNetHoodPrintPropFn> kCWinNetHoodPrintProp{156,
                                                                          "CWinNetHoodPrintProp"};

using GetShareCountFn = int (*)(CSendrelSharesInfo* info, int listKind);
inline constexpr EntryPoint<GetShareCountFn> kGetShareCount{207, "GetShareCount"};

using GetShareFn = ShareData* (*)(CSendrelSharesInfo* info, int listKind, int index);
inline constexpr EntryPoint<GetShareFn> kGetShare{209, "GetShare"};

using GetSendrelServerNameFn = int (*)(LPCWSTR system, LPWSTR buffer, DWORD size);
inline constexpr EntryPoint<GetSendrelServerNameFn> kGetSendrelServerName{
    215, "GetSendrelServerName"};

using DeallocateSendrelSharesInfoFn = void (*)(CSendrelSharesInfo*& info);
inline constexpr EntryPoint<DeallocateSendrelSharesInfoFn> kDeallocateSendrelSharesInfo{
    216, "DeallocateSendrelSharesInfo"};

using IsSendrelPrintShareFn = void (*)(CSendrelSharesInfo* info, LPCWSTR queue, LPCWSTR library,
                                       LPWSTR buffer, DWORD size, int& result);
inline constexpr EntryPoint<IsSendrelPrintShareFn> kIsSendrelPrintShare{217, "IsSendrelPrintShare"};

using GetAndAllocateSendrelSharesInfoFn = void (*)(CSendrelSharesInfo*& info, LPCWSTR system,
                                                   int& result);
inline constexpr EntryPoint<GetAndAllocateSendrelSharesInfoFn> kGetAndAllocateSendrelSharesInfo{
    218, "GetAndAllocateSendrelSharesInfo"};

}  // namespace entrypoints
