// share_lists: the module's share loaders (ZLSL0100 below release 050100, ZLSL0101 from it)
// over QZLSOLST replies made of fuzzed bytes, across host releases and CCSIDs, decoded by the
// real program-call component along the module's own format descriptors, and every field the
// module reads from them, through its exports as a console calls them.
#include <cstddef>
#include <cstdint>

#include "fuzz/ShareListCase.h"
#include "fuzz/support/ScriptedModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput input({data, size});
  fuzzing::ShareListCase run = fuzzing::ShareListCase::Read(input);
  fuzzing::RunShareListCase(fuzzing::ScriptedModule::Instance().StartRun(input), run);
  return 0;
}
