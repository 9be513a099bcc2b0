#include "fuzz/support/LoadedModule.h"

#include <cstdio>
#include <cstdlib>

#include "client/programcall/PcHostConnection.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Window.h"

namespace fuzzing {

LoadedModule::LoadedModule(std::unique_ptr<transport::HostTransport> transport) {
  auto presenter = std::make_unique<win32::HeadlessPresenter>();
  presenter_ = presenter.get();
  previousPresenter_ = win32::SetPresenter(std::move(presenter));
  window_ = CreateWindowExW(0, _T("SendrelConsoleMain"), _T("Sendrel console"), 0, 0, 0, 640, 480,
                            nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(window_);
  PcSetHostTransport(std::move(transport));
  module_ = LoadLibraryW(_T("hkrunnss.dll"));
  if (module_ == nullptr) {
    std::fprintf(stderr, "cannot load hkrunnss.dll: %s\n", win32::LastModuleErrorText().c_str());
    std::abort();
  }
}

LoadedModule::~LoadedModule() {
  FreeLibrary(module_);
  if (window_ != nullptr) DestroyWindow(window_);
  PcSetHostTransport(nullptr);
  win32::SetPresenter(std::move(previousPresenter_));
}

void LoadedModule::StartRun() {
  PcForgetHosts();
  presenter_->Clear();
}

void* LoadedModule::ExportAddress(WORD ordinal, const char* name, bool byName) const {
  LPCSTR procName = byName ? name : MAKEINTRESOURCEA(ordinal);
  void* address = reinterpret_cast<void*>(GetProcAddress(module_, procName));
  if (address == nullptr) {
    std::fprintf(stderr, "hkrunnss.dll has no export %s (%u)\n", name, unsigned{ordinal});
    std::abort();
  }
  return address;
}

}  // namespace fuzzing
