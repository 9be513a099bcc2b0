// object_lists: the host object-list library over QSYS/QSROBJLS replies made of fuzzed bytes,
// across host releases and CCSIDs, decoded by the real program-call component along the
// library's own formats, with every object and attribute it hands out checked.
#include <cstddef>
#include <cstdint>

#include "fuzz/ObjectListCase.h"
#include "fuzz/support/ScriptedModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput input({data, size});
  fuzzing::ObjectListCase run = fuzzing::ObjectListCase::Read(input);
  fuzzing::ScriptedModule::Instance().StartRun(input);
  fuzzing::RunObjectListCase(run);
  return 0;
}
