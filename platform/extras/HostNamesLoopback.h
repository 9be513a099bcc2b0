// The loopback names every resolver of the system answers, configured or not: "localhost" and
// any name under it ("db.localhost"), in any case, with or without the closing dot. Shared by
// the host-name lookups of both platforms.
#pragma once

#include <string_view>

namespace win32 {

bool IsLoopbackHostName(std::string_view name);

}  // namespace win32
