#include "console/ConsoleSession.h"

#include <ostream>

#include "client/programcall/PcHostConnection.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Presenter.h"
#include "platform/win32/TerminalPresenter.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"

struct ConsoleSession::State {
  std::unique_ptr<simhost::SimulatedHost> host;
  bool transportInstalled = false;
  HMODULE module = nullptr;
  bool moduleFailed = false;
};

ConsoleSession::ConsoleSession(std::ostream& err) : state_(std::make_unique<State>()), err_(err) {
  win32::SetPresenter(std::make_unique<win32::TerminalPresenter>(err));
}

ConsoleSession::~ConsoleSession() {
  if (state_->module != nullptr) FreeLibrary(state_->module);
  if (state_->transportInstalled) PcSetHostTransport(nullptr);
  state_->host.reset();
}

simhost::SimulatedHost& ConsoleSession::Host() {
  if (!state_->host) state_->host = std::make_unique<simhost::SimulatedHost>();
  return *state_->host;
}

HMODULE ConsoleSession::Module() {
  if (state_->module != nullptr || state_->moduleFailed) return state_->module;
  if (!state_->transportInstalled) {
    PcSetHostTransport(std::make_unique<simhost::InProcessTransport>(Host()));
    state_->transportInstalled = true;
  }
  state_->module = LoadLibraryW(_T("hkrunnss.dll"));
  if (state_->module == nullptr) {
    state_->moduleFailed = true;
    err_ << "sendrel-admin: cannot load hkrunnss.dll: " << win32::LastModuleErrorText() << '\n';
  }
  return state_->module;
}

void* ConsoleSession::ExportByOrdinal(WORD ordinal) {
  HMODULE module = Module();
  if (module == nullptr) return nullptr;
  void* address = reinterpret_cast<void*>(GetProcAddress(module, reinterpret_cast<LPCSTR>(MAKEINTRESOURCEW(ordinal))));
  if (address == nullptr) err_ << "sendrel-admin: hkrunnss.dll has no export number " << ordinal << '\n';
  return address;
}

void* ConsoleSession::ExportByName(const char* name) {
  HMODULE module = Module();
  if (module == nullptr) return nullptr;
  void* address = reinterpret_cast<void*>(GetProcAddress(module, name));
  if (address == nullptr) err_ << "sendrel-admin: hkrunnss.dll has no export " << name << '\n';
  return address;
}
