// The module's share lookup, as the pages of an existing share need it: the share goes into the
// module's current-share records, from which the pages in mode 2 read what they show.
#pragma once

#include <string>

#include "console/Command.h"

// False (with the reason on err) when the module did not find the share.
bool LookUpShare(CommandContext& context, const std::string& system, const std::string& name);
