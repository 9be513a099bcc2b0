// directory_lists: the console library's directory listing, as the path browse dialog uses it,
// over QZLSLDIR replies made of fuzzed bytes (a first call and, when the host counts more than
// fit, a second one sized for all), decoded by the real program-call component along the
// library's own ZLSD0100 descriptor.
#include <cstddef>
#include <cstdint>

#include "fuzz/DirectoryListCase.h"
#include "fuzz/support/ScriptedModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput input({data, size});
  fuzzing::DirectoryListCase run = fuzzing::DirectoryListCase::Read(input);
  fuzzing::ScriptedModule::Instance().StartRun(input);
  fuzzing::RunDirectoryListCase(run);
  return 0;
}
