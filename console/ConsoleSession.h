// What one run of sendrel-admin holds: its platform's part (SessionPlatform: the presenter
// that shows message boxes on the terminal and, on Linux, the embedded simulated host), the
// transport that carries the module's program calls to that host or, as the registry says per
// system, over the network, the module hkrunnss.dll, loaded by file name at start and freed at
// the end, and the console's trace, which the module's trace set-up switches on or leaves off
// at start.
//
// Commands bind the module's exports through Export, so that every call they make is traced.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "console/ModuleEntryPoints.h"
#include "console/Trace.h"
#include "console/TracedExport.h"
#include "platform/win32/WinTypes.h"

class SessionPlatform;
namespace win32 {
class TerminalPresenter;
}

class ConsoleSession {
 public:
  // The name the console gives the trace set-up.
  static constexpr const WCHAR* kTraceName = _T("sendrel-admin");

  // Loads the module and starts the trace. A module that cannot be loaded here is no error
  // yet: the trace stays off, and the first command that needs the module reports why.
  explicit ConsoleSession(std::ostream& err);
  // Stops the trace, then frees the module (which owns the trace's sink).
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  // The user profile that signs on to systems reached over the network, in place of the one
  // their connection settings name; call before the first command.
  void SetUser(std::string user) { user_ = std::move(user); }

  // What the session holds of its platform: on Linux the simulated host it embeds.
  SessionPlatform& Platform();

  // The module; null when it cannot be loaded (the reason went to err, once).
  HMODULE Module();

  // Lets the program-call component reach the hosts (the embedded simulated host); done by
  // Export too, and harmless when done before.
  void ReachHosts();

  // How many message boxes the module has shown on the terminal so far.
  int BoxesShown() const;

  // The console's main window: the owner of the sheets and dialogs the console shows.
  HWND MainWindow() const;

  // The terminal presenter the session installed, through which a command scripts what a
  // person does in a sheet or dialog.
  win32::TerminalPresenter& Presenter();

  // The console's trace; off unless the trace set-up said this console traces.
  Trace& trace() { return trace_; }

  // The export `entry` of the module, traced, with the host transport installed for it; not
  // bound (== nullptr) when the module or the export is missing (the reason went to err).
  template <typename Function>
  TracedExport<Function> Export(const entrypoints::EntryPoint<Function>& entry) {
    auto function =
        reinterpret_cast<Function>(ExportAddress(entry.ordinal, entry.name, entry.byName));
    return TracedExport<Function>(function, entry.name, trace_);
  }

 private:
  void StartTrace();
  void* ExportAddress(WORD ordinal, const char* name, bool byName);

  struct State;
  std::unique_ptr<State> state_;
  std::ostream& err_;
  std::string user_;
  Trace trace_;
};
