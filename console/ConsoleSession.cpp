#include "console/ConsoleSession.h"

#include <ostream>

#include "client/programcall/PcHostConnection.h"
#include "console/SessionPlatform.h"
#include "console/SystemRouting.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Window.h"

namespace {

constexpr const WCHAR* kModuleFile = _T("hkrunnss.dll");

void* AddressOf(HMODULE module, WORD ordinal, const char* name, bool byName) {
  LPCSTR procName = byName ? name : MAKEINTRESOURCEA(ordinal);
  return reinterpret_cast<void*>(GetProcAddress(module, procName));
}

}  // namespace

struct ConsoleSession::State {
  explicit State(std::ostream& err) : platform(err) {}
  SessionPlatform platform;
  bool transportInstalled = false;
  HMODULE module = nullptr;
  bool moduleFailed = false;
  HWND mainWindow = nullptr;
};

ConsoleSession::ConsoleSession(std::ostream& err)
    : state_(std::make_unique<State>(err)), err_(err) {
  // The module's pages and dialogs hold list views, whose class the console registers, as a
  // Windows program does before it shows them.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  // The console's own window: what the module shows (its boxes and message dialogs) needs an
  // active window to belong to, as in the real console.
  WNDCLASSEXW mainClass{};
  mainClass.cbSize = sizeof(mainClass);
  mainClass.lpfnWndProc = DefWindowProcW;
  mainClass.lpszClassName = _T("SendrelConsole");
  RegisterClassExW(&mainClass);  // a second session finds it registered already
  state_->mainWindow = CreateWindowExW(0, _T("SendrelConsole"), _T("sendrel-admin"), 0, 0, 0, 800,
                                       600, nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(state_->mainWindow);
  StartTrace();
}

ConsoleSession::~ConsoleSession() {
  trace_.Stop();
  if (state_->module != nullptr) FreeLibrary(state_->module);
  if (state_->mainWindow != nullptr) DestroyWindow(state_->mainWindow);
  if (state_->transportInstalled) PcSetHostTransport(nullptr);
}

void ConsoleSession::StartTrace() {
  // A quiet first try: commands that do not need the module must run without it.
  state_->module = LoadLibraryW(kModuleFile);
  if (state_->module == nullptr) return;
  const auto& entry = entrypoints::kTesselGlobalInitTrace;
  trace_.Start(reinterpret_cast<entrypoints::TesselGlobalInitTraceFn>(
                   AddressOf(state_->module, entry.ordinal, entry.name, entry.byName)),
               kTraceName, err_);
}

SessionPlatform& ConsoleSession::Platform() { return state_->platform; }

int ConsoleSession::BoxesShown() const { return state_->platform.BoxesShown(); }

HWND ConsoleSession::MainWindow() const { return state_->mainWindow; }

win32::TerminalPresenter& ConsoleSession::Presenter() { return state_->platform.Presenter(); }

HMODULE ConsoleSession::Module() {
  if (state_->module != nullptr || state_->moduleFailed) return state_->module;
  state_->module = LoadLibraryW(kModuleFile);
  if (state_->module == nullptr) {
    state_->moduleFailed = true;
    err_ << "sendrel-admin: cannot load hkrunnss.dll: " << win32::LastModuleErrorText() << '\n';
  }
  return state_->module;
}

void ConsoleSession::ReachHosts() {
  if (state_->transportInstalled) return;
  PcSetHostTransport(std::make_unique<SystemRouting>(
      [this](std::string* problem) { return state_->platform.EmbeddedRoute(problem); }, user_,
      err_));
  state_->transportInstalled = true;
}

void* ConsoleSession::ExportAddress(WORD ordinal, const char* name, bool byName) {
  HMODULE module = Module();
  if (module == nullptr) return nullptr;
  ReachHosts();
  void* address = AddressOf(module, ordinal, name, byName);
  if (address == nullptr) {
    err_ << "sendrel-admin: hkrunnss.dll has no export ";
    if (byName) err_ << name << '\n'; else err_ << "number " << ordinal << '\n';
  }
  return address;
}
