/*
 * Answers queries from one process-wide map of converted name to ConsoleSystem. Both queries go
 * through FindOrAdd, so differently typed forms of a name share one object, while
 * ConsoleFindSystem only looks up. Releasing drops the host handle but leaves the object in the
 * map.
 */
#include "client/console/ConsoleSystemQueries.h"

#include <map>
#include <memory>

#include "client/console/ConsoleSystemName.h"
#include "client/programcall/PcProgramCall.h"

namespace {

// The console's system objects by upper-cased name; never removed, so handles stay valid.
std::map<win32::WideString, std::unique_ptr<ConsoleSystem>>& Systems() {
  static std::map<win32::WideString, std::unique_ptr<ConsoleSystem>> systems;
  return systems;
}

// The object for the name, made when missing (*added then true); null for no system name.
ConsoleSystem* FindOrAdd(LPCWSTR systemName, bool* added = nullptr) {
  if (added != nullptr) *added = false;
  win32::WideString name = ConsoleConvertSystemName(systemName);
  if (name.empty()) return nullptr;
  // For a new name operator[] inserts a null slot, which the next step fills; " sys1 " and "SYS1"
  // reach the same slot.
  auto& slot = Systems()[name];
  if (slot == nullptr) {
    slot = std::make_unique<ConsoleSystem>(name);
    if (added != nullptr) *added = true;
  }
  return slot.get();
}

}  // namespace

int ConsoleQuerySystem(HWND owner, LPCWSTR systemName, ConsoleSystemHandle* system) {
  if (system == nullptr) return 1;
  *system = FindOrAdd(systemName);
  if (*system == nullptr) return 1;
  (*system)->Reach();
  return 0;
}

int ConsoleQueryHostSystem(HWND owner, LPCWSTR systemName, PcSystemHandle* host) {
  if (host == nullptr) return 1;
  *host = nullptr;
  bool added = false;
  ConsoleSystem* system = FindOrAdd(systemName, &added);
  if (system == nullptr) return 1;
  if (added) system->Reach();
  *host = system->hostSystem();
  return *host != nullptr ? 0 : 1;
}

ConsoleSystemHandle ConsoleFindSystem(LPCWSTR systemName) {
  win32::WideString name = ConsoleConvertSystemName(systemName);
  // Text that is no system name converts to the empty name, which FindOrAdd never stores, so it
  // finds nothing.
  auto found = Systems().find(name);
  return found != Systems().end() ? found->second.get() : nullptr;
}

void ConsoleReleaseSystem(ConsoleSystemHandle system) {
  if (system == nullptr) return;
  // The release comes first, while the object still holds the handle.
  PcReleaseSystem(system->hostSystem());
  system->ForgetHost();
}
