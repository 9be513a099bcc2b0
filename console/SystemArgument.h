// The system name a command was given, checked before it reaches the registry or the host: a
// name that is no host name (a backslash, a path step, a character no host name holds) is a
// usage error. The program-call component's own check decides, so the console refuses exactly
// what the module and the component would.
#pragma once

#include <optional>
#include <string>

// Why the name cannot be a system name (UTF-8, one line), or nothing when it can.
std::optional<std::string> SystemArgumentProblem(const std::string& name);
