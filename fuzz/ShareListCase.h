// One run of the share_lists harness: the settings the share loaders find in the registry, what
// a console then asks of the module, and, after these, the host script that answers the
// module's program calls. The harness and the seed maker share it, so a seed asks exactly what
// the harness asks.
//
// Layout: "Records" (16 bits, big-endian; 0: no value stored), a flags byte (bit 0: "Show
// shares" is 0; bit 1: LoadShares runs again on the loaded set; bit 2: with force), the index
// of the print share whose output queue is looked up, and that lookup's buffer size.
#pragma once

#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/LoadedModule.h"

namespace fuzzing {

struct ShareListCase {
  std::uint16_t records = 0;
  bool hideShares = false;
  bool reload = false;
  bool forceReload = false;
  std::uint8_t lookup = 0;
  std::uint8_t lookupBufferSize = 0;

  static ShareListCase Read(FuzzInput& input);
  void Write(FuzzInputWriter& output) const;
};

// Presets the settings, loads the shares of kFuzzSystem through the module's exports, reads
// every share, looks up a print share, and checks what the exports promise. The host answers
// through whatever transport the module was given.
void RunShareListCase(LoadedModule& module, const ShareListCase& run);

}  // namespace fuzzing
