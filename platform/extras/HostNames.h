// Host-name resolution through the system resolver (CanonicalHostName.h), without the shared
// static result of gethostbyname: each call owns its answer, so threads never overwrite each
// other's.
// The names "localhost" and "*.localhost" always resolve, to "localhost", even when the
// resolver is not configured, since they name the loopback host by definition.
#pragma once

#include <string>

namespace win32 {

// Looks up the host `name` (UTF-8) and stores its official (canonical) name in `official`.
// Returns false, leaving `official` unchanged, when the name is null, empty or unknown.
bool LookUpOfficialHostName(const char* name, std::string& official);

}  // namespace win32
