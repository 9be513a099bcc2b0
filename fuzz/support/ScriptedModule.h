// What every harness of host replies runs against, made once per process: a private home, and
// the module loaded with a ScriptedTransport, so the module's program calls are answered from
// the fuzzed bytes of the current run.
#pragma once

#include "fuzz/support/FuzzHome.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/LoadedModule.h"
#include "fuzz/support/ScriptedTransport.h"

namespace fuzzing {

class ScriptedModule {
 public:
  static ScriptedModule& Instance();

  // Starts a run whose host answers come from script. REQUIRES: script outlives the run.
  LoadedModule& StartRun(FuzzInput& script);

 private:
  ScriptedModule();

  FuzzHome home_;
  ScriptedTransport* transport_ = nullptr;  // owned by module_
  LoadedModule module_;
};

}  // namespace fuzzing
