/*
 * Holds the simulated host's table of CCSIDs with their descriptions and hands it out as a
 * read-only span. The table is checked while compiling: entries must rise strictly by number, and
 * each description must be non-empty and no longer than kCcsidDescriptionMaximum. An entry that
 * breaks a rule stops the build, so callers can rely on both without a check at run time.
 */
#include "simhost/HostCcsids.h"

#include <iterator>

namespace simhost {
namespace {

// A new entry goes at its place by number, not at the end: 1047 sits between 1026 and 1112.
constexpr HostCcsid kCcsids[] = {
    {37, "EBCDIC US English, Canada, Netherlands, Portugal"},
    {273, "EBCDIC Austria, Germany"},
    {277, "EBCDIC Denmark, Norway"},
    {278, "EBCDIC Finland, Sweden"},
    {280, "EBCDIC Italy"},
    {284, "EBCDIC Spain, Latin America"},
    {285, "EBCDIC United Kingdom"},
    {297, "EBCDIC France"},
    {367, "ASCII 7-bit US English"},
    {420, "EBCDIC Arabic"},
    {424, "EBCDIC Hebrew"},
    {437, "PC US English"},
    {500, "EBCDIC International Latin-1"},
    {819, "ISO 8859-1 Latin-1"},
    {850, "PC Latin-1 multilingual"},
    {852, "PC Latin-2 multilingual"},
    {855, "PC Cyrillic"},
    {857, "PC Turkish Latin-5"},
    {858, "PC Latin-1 multilingual with euro"},
    {862, "PC Hebrew"},
    {866, "PC Cyrillic Russian"},
    {870, "EBCDIC Latin-2 multilingual"},
    {871, "EBCDIC Iceland"},
    {874, "PC Thai"},
    {875, "EBCDIC Greek"},
    {912, "ISO 8859-2 Latin-2"},
    {915, "ISO 8859-5 Cyrillic"},
    {923, "ISO 8859-15 Latin-9"},
    {1025, "EBCDIC Cyrillic multilingual"},
    {1026, "EBCDIC Turkish Latin-5"},
    {1047, "EBCDIC Latin-1 open systems"},
    {1112, "EBCDIC Baltic multilingual"},
    {1122, "EBCDIC Estonia"},
    {1140, "EBCDIC US English, Canada, Netherlands, Portugal with euro"},
    {1141, "EBCDIC Austria, Germany with euro"},
    {1142, "EBCDIC Denmark, Norway with euro"},
    {1143, "EBCDIC Finland, Sweden with euro"},
    {1144, "EBCDIC Italy with euro"},
    {1145, "EBCDIC Spain, Latin America with euro"},
    {1146, "EBCDIC United Kingdom with euro"},
    {1147, "EBCDIC France with euro"},
    {1148, "EBCDIC International Latin-1 with euro"},
    {1149, "EBCDIC Iceland with euro"},
    {1200, "Unicode UTF-16"},
    {1208, "Unicode UTF-8"},
    {1250, "Windows Latin-2"},
    {1251, "Windows Cyrillic"},
    {1252, "Windows Latin-1"},
    {1253, "Windows Greek"},
    {1254, "Windows Turkish"},
    {1255, "Windows Hebrew"},
    {1256, "Windows Arabic"},
    {1257, "Windows Baltic"},
    {1258, "Windows Vietnamese"},
    {13488, "Unicode UTF-16 (Unicode 2.0)"},
};

constexpr bool AscendingAndShortEnough() {
  for (std::size_t i = 0; i < std::size(kCcsids); ++i) {
    if (kCcsids[i].description.empty() ||
        kCcsids[i].description.size() > kCcsidDescriptionMaximum) {
      return false;
    }
    // The first entry has no predecessor, hence i > 0. Equal numbers fail too: 37 then 273 passes,
    // while a second 37 gives 37 >= 37 and returns false.
    if (i > 0 && kCcsids[i - 1].ccsid >= kCcsids[i].ccsid) return false;
  }
  return true;
}
static_assert(AscendingAndShortEnough(), "the table is ascending, each description fits");

}  // namespace

// The span views static storage, so it stays valid for the whole run and no entry is copied.
std::span<const HostCcsid> HostCcsids() { return kCcsids; }

}  // namespace simhost
