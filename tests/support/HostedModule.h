// The whole stack a console would have, for tests in one process: a fresh temporary home, the
// simulated host in it (seeded on first use), the program-call component talking to it through
// a recording transport, a headless presenter, an active main window (so failures are shown),
// and the real module hkrunnss.dll loaded by file name. Everything is undone in reverse order.
#pragma once

#include <memory>

#include "platform/extras/HeadlessPresenter.h"
#include "platform/win32/WinTypes.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/RecordingTransport.h"
#include "tests/support/TempHome.h"

namespace testsupport {

class HostedModule {
 public:
  struct Options {
    bool loadModule = true;     // false: only the host, transport and presenter
    bool mainWindow = true;     // false: no active window
  };

  HostedModule();
  explicit HostedModule(Options options);
  ~HostedModule();
  HostedModule(const HostedModule&) = delete;
  HostedModule& operator=(const HostedModule&) = delete;

  simhost::SimulatedHost& host() { return *host_; }
  RecordingTransport::Log& log() { return *log_; }
  win32::HeadlessPresenter& presenter() { return *presenter_; }
  HMODULE module() const { return module_; }
  HWND mainWindow() const { return window_; }
  const TempHome& home() const { return home_; }

  // An export of the module by number or by name, as the given function type; fails the test
  // (and returns null) when the module has no such export.
  void* ExportAddress(WORD ordinal) const;
  void* ExportAddress(const char* name) const;
  template <typename Function>
  Function Export(WORD ordinal) const {
    return reinterpret_cast<Function>(ExportAddress(ordinal));
  }
  template <typename Function>
  Function Export(const char* name) const {
    return reinterpret_cast<Function>(ExportAddress(name));
  }

  // Program calls served since the start (or the last ClearLog), by program name.
  int CallsOf(const std::string& program) const;
  void ClearLog();

 private:
  TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
  std::shared_ptr<RecordingTransport::Log> log_;
  win32::HeadlessPresenter* presenter_ = nullptr;
  std::unique_ptr<win32::Presenter> previousPresenter_;
  HWND window_ = nullptr;
  HMODULE module_ = nullptr;
};

}  // namespace testsupport
