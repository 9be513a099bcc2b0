// session_lists: the console's own call of the session list program QZLSLSTS over replies made
// of fuzzed bytes, across host releases and CCSIDs, decoded by the real program-call component
// along the console's own format descriptors (console/SessionListFormats).
#include <cstddef>
#include <cstdint>

#include "fuzz/SessionListCase.h"
#include "fuzz/support/ScriptedModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput input({data, size});
  fuzzing::ScriptedModule::Instance().StartRun(input);
  fuzzing::RunSessionListCase();
  return 0;
}
