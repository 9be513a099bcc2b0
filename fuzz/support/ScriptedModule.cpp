/*
 * Keeps a raw pointer to the transport that the module owns, so each run can be given its own
 * script.
 */
#include "fuzz/support/ScriptedModule.h"

#include <memory>

namespace fuzzing {
namespace {

std::unique_ptr<ScriptedTransport> MakeTransport(ScriptedTransport** kept) {
  auto transport = std::make_unique<ScriptedTransport>();
  *kept = transport.get();
  return transport;
}

}  // namespace

ScriptedModule& ScriptedModule::Instance() {
  static ScriptedModule instance;
  return instance;
}

// transport_ is declared before module_, so its null initialiser runs first and cannot wipe out
// the pointer MakeTransport stores.
ScriptedModule::ScriptedModule() : module_(MakeTransport(&transport_)) {}

LoadedModule& ScriptedModule::StartRun(FuzzInput& script) {
  module_.StartRun();
  transport_->Answer(script);
  return module_;
}

}  // namespace fuzzing
