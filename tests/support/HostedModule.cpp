/*
 * Builds a console's surroundings in one process and takes them down again. The order matters:
 * presenter and transport are in place before the window and the module, and the destructor
 * unloads the module first and frees the host only after the transport that refers to it is
 * cleared. Program calls pass through the recording transport into log_, which CallsOf counts
 * from.
 */
#include "tests/support/HostedModule.h"

#include <gtest/gtest.h>

#include "client/programcall/PcHostConnection.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Window.h"
#include "simhost/InProcessTransport.h"

namespace testsupport {

HostedModule::HostedModule() : HostedModule(Options{}) {}

HostedModule::HostedModule(Options options)
    : host_(std::make_unique<simhost::SimulatedHost>()),
      log_(std::make_shared<RecordingTransport::Log>()) {
  auto presenter = std::make_unique<win32::HeadlessPresenter>();
  // The plain pointer is taken before ownership moves to SetPresenter; presenter() hands it out.
  presenter_ = presenter.get();
  previousPresenter_ = win32::SetPresenter(std::move(presenter));
  PcSetHostTransport(std::make_unique<RecordingTransport>(
      std::make_unique<simhost::InProcessTransport>(*host_), log_));
  if (options.mainWindow) {
    WNDCLASSEXW mainClass{};
    mainClass.cbSize = sizeof(mainClass);
    mainClass.lpfnWndProc = DefWindowProcW;
    mainClass.lpszClassName = _T("SendrelConsoleMain");
    // Later registrations of the same class name fail, and the result is ignored because the class
    // is already there.
    RegisterClassExW(&mainClass);  // registered by the first fixture of the process
    window_ = CreateWindowExW(0, _T("SendrelConsoleMain"), _T("Sendrel console"), 0, 0, 0, 640,
                              480, nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(window_);
  }
  if (options.loadModule) {
    module_ = LoadLibraryW(_T("hkrunnss.dll"));
    if (module_ == nullptr) ADD_FAILURE() << "cannot load hkrunnss.dll: " << win32::LastModuleErrorText();
  }
}

HostedModule::~HostedModule() {
  if (module_ != nullptr) FreeLibrary(module_);
  if (window_ != nullptr) DestroyWindow(window_);
  PcSetHostTransport(nullptr);
  win32::SetPresenter(std::move(previousPresenter_));
  host_.reset();
}

void* HostedModule::ExportAddress(WORD ordinal) const {
  // MAKEINTRESOURCEA puts the number in the pointer value itself, which is how GetProcAddress
  // tells an ordinal from a name.
  void* address = reinterpret_cast<void*>(
      GetProcAddress(module_, reinterpret_cast<LPCSTR>(MAKEINTRESOURCEA(ordinal))));
  if (address == nullptr) ADD_FAILURE() << "hkrunnss.dll has no export number " << ordinal;
  return address;
}

void* HostedModule::ExportAddress(const char* name) const {
  void* address = reinterpret_cast<void*>(GetProcAddress(module_, name));
  if (address == nullptr) ADD_FAILURE() << "hkrunnss.dll has no export " << name;
  return address;
}

int HostedModule::CallsOf(const std::string& program) const {
  int calls = 0;
  for (const auto& request : log_->requests) calls += request.program == program ? 1 : 0;
  return calls;
}

void HostedModule::ClearLog() {
  // Emptied in place, because the transport holds the same log object.
  log_->requests.clear();
  log_->replies.clear();
  log_->describes = 0;
}

}  // namespace testsupport
