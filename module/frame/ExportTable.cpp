// The module's export table: every entry point the console and the shell may bind, under its
// fixed number. Each entry names the real symbol; entries marked by name may also be bound by
// that name, the others by number only.
#include "platform/extras/ModuleExports.h"

namespace {

constexpr BOOL kByName = TRUE;
constexpr BOOL kByNumber = FALSE;

constexpr SendrelExportEntry kExports[] = {
    // CZLSFileTextConversion(IUnknown*, CString, CString, int)
    {81, "_ZN22CZLSFileTextConversionC1EP8IUnknown7CStringS2_i", kByNumber},
    // CZLSActiveSessionDialog(CZLSActiveSessionList*)
    {82, "_ZN23CZLSActiveSessionDialogC1EP21CZLSActiveSessionList", kByName},
    // CZLSActiveSessionList(CString, CString)
    {83, "_ZN21CZLSActiveSessionListC1E7CStringS0_", kByName},
    {84, "_ZN15CZLSValidIpAddrC1ERK7CString", kByName},   // CZLSValidIpAddr(const CString&)
    {85, "_ZN15CZLSValidIpAddrD1Ev", kByName},            // ~CZLSValidIpAddr()
    {86, "_ZN18CSendrelSharesInfo24IsSendrelKerberosEnabledEPKDs", kByName},
    {87, "_ZN23CZLSActiveSessionDialog10showDialogEv", kByName},  // int showDialog()
    {88, "_ZNK15CZLSValidIpAddr12validate_ip6Ev", kByName},
    {89, "TesselGlobalInitTrace", kByName},
    {127, "_Z11RemoveSharePKDsS0_PP13PcErrorRecord", kByNumber},
    // CWinNetHoodPrintProp(IUnknown*, CString, CString, UINT, CString, CString)
    {156, "_ZN20CWinNetHoodPrintPropC1EP8IUnknown7CStringS2_jS2_S2_", kByNumber},
    {162, "LoadCurrentShare", kByNumber},
    // CWinNetHoodFileProp(IUnknown*, CString, CString, UINT, CString)
    {182, "_ZN19CWinNetHoodFilePropC1EP8IUnknown7CStringS2_jS2_", kByNumber},
    {199, "_ZN18CSendrelSharesInfoC1EPKDs", kByNumber},   // CSendrelSharesInfo(LPCWSTR)
    {200, "_ZN18CSendrelSharesInfoD1Ev", kByNumber},      // ~CSendrelSharesInfo()
    {202, "_ZN18CSendrelSharesInfo10LoadSharesEi", kByNumber},
    {207, "_ZN18CSendrelSharesInfo13GetShareCountEi", kByNumber},
    {209, "_ZN18CSendrelSharesInfo8GetShareEii", kByNumber},
    {215, "_Z20GetSendrelServerNamePKDsPDsj", kByNumber},
    {216, "_Z27DeallocateSendrelSharesInfoRP18CSendrelSharesInfo", kByName},
    {217, "_Z19IsSendrelPrintShareP18CSendrelSharesInfoPKDsS2_PDsjRi", kByName},
    {218, "_Z31GetAndAllocateSendrelSharesInfoRP18CSendrelSharesInfoPKDsRi", kByName},
};

}  // namespace

SENDREL_EXPORT_TABLE(kExports)
