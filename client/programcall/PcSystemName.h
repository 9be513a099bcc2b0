// System names as the component reaches hosts by them: a host name or a dotted address, made
// of parts of ASCII letters, digits, '-' and '_' between single dots, at most 253 characters.
// Such a name can also stand as one key name of the registry and one step of a path; anything
// else (a backslash or slash, a path step "." or "..", a blank, a control or non-ASCII
// character) is refused before it reaches a host or a settings key. Safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

// The most characters a system name has: the longest host name the resolver takes.
inline constexpr std::size_t PC_SYSTEM_NAME_MAXIMUM = 253;

// True when the name can be a system name; otherwise false, with why in *reason (UTF-16,
// naming the name) when reason is not null. A null name is refused as missing.
bool PcCheckSystemName(LPCWSTR name, win32::WideString* reason = nullptr);

namespace programcall {

// The same check on a text; empty when the name can be a system name, else why not (UTF-8).
std::string SystemNameProblem(win32::WideStringView name);

// The system name with a..z upper-cased, as the component keys its systems (UTF-8).
std::string UpperCasedSystem(win32::WideStringView system);

}  // namespace programcall
