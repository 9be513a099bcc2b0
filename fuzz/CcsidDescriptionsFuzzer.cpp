// ccsid_descriptions: the CCSID description service over listings of QTQLSTCD made of fuzzed
// bytes, across host releases and CCSIDs, decoded by the real program-call component along its
// own formats, and every description read back at the buffer size the case gives.
#include <cstddef>
#include <cstdint>

#include "fuzz/CcsidDescriptionsCase.h"
#include "fuzz/support/ScriptedModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput input({data, size});
  fuzzing::CcsidDescriptionsCase run = fuzzing::CcsidDescriptionsCase::Read(input);
  fuzzing::ScriptedModule::Instance().StartRun(input);
  fuzzing::RunCcsidDescriptionsCase(run);
  return 0;
}
