// What the system resolver gives as a host's canonical name: each platform's own call
// (getaddrinfo on Linux, in CanonicalHostName.cpp; GetAddrInfoW on Windows, in
// CanonicalHostNameWindows.cpp). Each call owns its answer, so threads never share a result.
#pragma once

#include <string>

namespace win32 {

// The canonical name of the host `name` (UTF-8); empty when the resolver knows none.
std::string CanonicalHostName(const char* name);

}  // namespace win32
