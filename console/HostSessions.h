// How the console learns a system's sessions: its own call of the host's session list program
// "QSYS/QZLSLSTS" through the program-call component, in the console's own format
// (SessionListFormats.h). A receiver too short for the list is made as long as the host says
// the list is and the program is called once more; what the host reports is checked against
// what it sent before any of it is used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/afx/CString.h"

// One session as the host lists it.
struct HostSession {
  std::int64_t id = 0;  // the server's identifier, in the PC's byte order
  CString user;
  CString workstationName;
  CString workstationAddress;
  std::int32_t openFiles = 0;
  CString started;  // "YYYY-MM-DD HH:MM:SS", empty when the host left the time blank
};

// Every session of the system, in the host's order; nothing on failure, with the reason as
// one line of UTF-8 in *failure. The transport to the host must be installed.
std::optional<std::vector<HostSession>> ReadHostSessions(const CString& system,
                                                         std::string* failure);

// "YYYY-MM-DD HH:MM:SS" of the host's "CYYMMDDHHMMSS"; empty for anything else.
CString StartedText(const CString& hostDateTime);
