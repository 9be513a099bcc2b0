// server_queries: the module's server questions (the name under which a PC reaches the server,
// and whether the server uses network authentication) over server-information replies of
// QZLSOLST (ZLSL0200 and ZLSL0201) made of fuzzed bytes, across host releases and CCSIDs.
#include <nss.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/ServerQueryCase.h"
#include "fuzz/support/Invariant.h"
#include "fuzz/support/ScriptedModule.h"

namespace {

// A server name from the reply may be handed to the host-name resolver. Host names are looked
// up in the hosts file only, so a fuzzer never sends the world its made-up names.
const bool kResolverLocal = __nss_configure_lookup("hosts", "files") == 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Require(kResolverLocal, "host names are looked up in the hosts file only");
  fuzzing::FuzzInput input({data, size});
  fuzzing::ServerQueryCase run = fuzzing::ServerQueryCase::Read(input);
  fuzzing::RunServerQueryCase(fuzzing::ScriptedModule::Instance().StartRun(input), run);
  return 0;
}
