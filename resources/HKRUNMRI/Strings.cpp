// The string table of HKRUNMRI.DLL, the second resource library, which the share pages load for
// the directory and CCSID selection.
#include "resources/common/ResourceLibrary.h"

namespace resources {
namespace {

constexpr SendrelStringEntry kStrings[] = {
    // CCSID descriptions: stands in when the host has no description of a CCSID.
    {4942, u"No description available"},
};

}  // namespace

std::span<const SendrelStringEntry> Strings() { return kStrings; }

}  // namespace resources
