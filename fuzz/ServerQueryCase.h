// One run of the server_queries harness: the size a console gives GetSendrelServerName, then
// the host script that answers both server questions (ZLSL0200 or ZLSL0201 by release). The
// harness and the seed maker share it.
//
// Layout: the size (16 bits, big-endian; 0xFFFF stands for the largest DWORD, which once
// wrapped around when the terminator was added).
#pragma once

#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/LoadedModule.h"

namespace fuzzing {

struct ServerQueryCase {
  std::uint32_t nameSize = 0;  // characters, the terminator not counted

  static ServerQueryCase Read(FuzzInput& input);
  void Write(FuzzInputWriter& output) const;
};

// Asks the server name of kFuzzSystem and whether its server uses network authentication,
// through the module's exports, and checks what they promise.
void RunServerQueryCase(const LoadedModule& module, const ServerQueryCase& run);

}  // namespace fuzzing
