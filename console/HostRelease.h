// The release of a host system as the program-call helpers report it: six digits such as
// "050300", compared as text with the release gates; empty when the host gives none (which
// compares below every gate).
#pragma once

#include <string>

class ConsoleSession;

std::string HostReleaseOf(ConsoleSession& session, const std::string& system);
