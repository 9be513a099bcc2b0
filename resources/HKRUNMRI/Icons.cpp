// HKRUNMRI.DLL carries no icons.
#include "resources/common/ResourceLibrary.h"

namespace resources {

std::span<const SendrelIconEntry> Icons() { return {}; }

}  // namespace resources
