// The module's export table: every entry point the console and the shell may bind, under its
// fixed number. Each entry names the real symbol; entries marked by name may also be bound by
// that name, the others by number only.
#include "platform/win32/ModuleExports.h"

#include <iterator>

namespace {

constexpr BOOL kByName = TRUE;
constexpr BOOL kByNumber = FALSE;

constexpr SendrelExportEntry kExports[] = {
    // CZLSValidIpAddr: constructor from a string, virtual destructor, validate_ip6.
    {84, "_ZN15CZLSValidIpAddrC1ERK7CString", kByName},
    {85, "_ZN15CZLSValidIpAddrD1Ev", kByName},
    {88, "_ZN15CZLSValidIpAddr12validate_ip6Ev", kByName},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SendrelExportEntry* SendrelExportTable(
    unsigned* count) {
  *count = static_cast<unsigned>(std::size(kExports));
  return kExports;
}
