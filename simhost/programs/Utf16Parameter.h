// A text a caller passes as UTF-16 rather than in the system's CCSID, so that the host sees
// every character the caller meant: three parameters, the big-endian bytes (of any length),
// their length in bytes and their CCSID (1200, or 13488 as older callers name it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "simhost/programs/HostProgram.h"

namespace simhost {

struct Utf16Parameter {
  std::size_t text;    // 0-based indices of the three parameters
  std::size_t length;
  std::size_t ccsid;
};

// Decodes the text into *text (UTF-8); nothing on success, else the message the program ends
// with: a length that is not the bytes' count or is odd, or a CCSID that is not UTF-16.
std::optional<transport::HostMessage> ReadUtf16Parameter(ProgramCall& call,
                                                         const Utf16Parameter& parameter,
                                                         std::string* text);

}  // namespace simhost
