// What one run of sendrel-admin holds: the embedded simulated host, the transport that carries
// the module's program calls to it, the presenter that shows message boxes on the terminal,
// and the module hkrunnss.dll, loaded by file name on first use and freed at the end.
#pragma once

#include <iosfwd>
#include <memory>

#include "platform/win32/WinTypes.h"

namespace simhost {
class SimulatedHost;
}

class ConsoleSession {
 public:
  explicit ConsoleSession(std::ostream& err);
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  // The simulated host, opened (and seeded on first use) when first asked for.
  simhost::SimulatedHost& Host();

  // The module, loaded on first use; null when it cannot be loaded (the reason went to err).
  HMODULE Module();

  // The address of an export of the module by number, or null (reason to err).
  void* ExportByOrdinal(WORD ordinal);
  // The address of an export of the module by name, or null (reason to err).
  void* ExportByName(const char* name);

  template <typename Function>
  Function Export(WORD ordinal) {
    return reinterpret_cast<Function>(ExportByOrdinal(ordinal));
  }
  template <typename Function>
  Function Export(const char* name) {
    return reinterpret_cast<Function>(ExportByName(name));
  }

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::ostream& err_;
};
