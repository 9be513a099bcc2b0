// The module as a console holds it, for harnesses and the seed maker: a headless presenter, an
// active main window (what the module shows belongs to one), a transport installed for the
// program-call component, and hkrunnss.dll loaded by file name, next to the program. Undone in
// reverse order. The caller provides the home (FuzzHome) before making one. The last reply
// the transport gave is kept, so a run can check what the module made of it.
#pragma once

#include <memory>

#include "console/ModuleEntryPoints.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/win32/Modules.h"
#include "transport/HostTransport.h"

namespace fuzzing {

// The host system every harness asks about.
inline constexpr const WCHAR* kFuzzSystem = _T("FUZZ");

class LoadedModule {
 public:
  // Aborts when the module cannot be loaded: no run would mean anything without it.
  explicit LoadedModule(std::unique_ptr<transport::HostTransport> host);
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  // Connects the component to the host afresh (so it forgets what it learnt of every system)
  // and forgets every box shown, so that each run starts alike.
  void StartRun();

  // The last reply the host gave since the run started or ForgetLastReply, or null when the
  // module called nothing since.
  const transport::CallReply* LastReply() const;
  void ForgetLastReply();

  // The export as its entry point's function type; aborts when the module lacks it.
  template <typename Function>
  Function Export(const entrypoints::EntryPoint<Function>& entry) const {
    return reinterpret_cast<Function>(ExportAddress(entry.ordinal, entry.name, entry.byName));
  }

 private:
  class ReplyKeeper;

  // Installs a new transport to the host for the component.
  void Connect();
  void* ExportAddress(WORD ordinal, const char* name, bool byName) const;

  std::unique_ptr<transport::HostTransport> host_;
  ReplyKeeper* replies_ = nullptr;                 // owned by the program-call component
  win32::HeadlessPresenter* presenter_ = nullptr;  // owned by the platform's presenter slot
  std::unique_ptr<win32::Presenter> previousPresenter_;
  HWND window_ = nullptr;
  HMODULE module_ = nullptr;
};

}  // namespace fuzzing
