/*
 * Builds the surroundings the module runs in, loads hkrunnss.dll into them and looks up its
 * exports. LoadedModule keeps the host itself, while the program-call component is given a
 * ReplyKeeper that forwards to it and remembers the last reply. Starting a run installs a new
 * keeper, so the reply kept by the old one is no longer seen.
 */
#include "fuzz/support/LoadedModule.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "client/programcall/PcHostConnection.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Window.h"

namespace fuzzing {

// Passes every exchange on to the host and keeps a copy of the last reply.
class LoadedModule::ReplyKeeper : public transport::HostTransport {
 public:
  // REQUIRES: host outlives the keeper.
  explicit ReplyKeeper(transport::HostTransport& host) : host_(host) {}

  transport::SystemDescription Describe(const std::string& system) override {
    return host_.Describe(system);
  }
  transport::CallReply Call(const transport::CallRequest& request) override {
    last_ = host_.Call(request);
    return *last_;
  }

  const transport::CallReply* last() const { return last_ ? &*last_ : nullptr; }
  void Forget() { last_.reset(); }

 private:
  transport::HostTransport& host_;
  std::optional<transport::CallReply> last_;
};

LoadedModule::LoadedModule(std::unique_ptr<transport::HostTransport> host)
    : host_(std::move(host)) {
  auto presenter = std::make_unique<win32::HeadlessPresenter>();
  // The pointer is taken before the move gives the presenter away, so that StartRun can still
  // clear it.
  presenter_ = presenter.get();
  previousPresenter_ = win32::SetPresenter(std::move(presenter));
  window_ = CreateWindowExW(0, _T("SendrelConsoleMain"), _T("Sendrel console"), 0, 0, 0, 640, 480,
                            nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(window_);
  Connect();
  module_ = LoadLibraryW(_T("hkrunnss.dll"));
  if (module_ == nullptr) {
    std::fprintf(stderr, "cannot load hkrunnss.dll: %s\n", win32::LastModuleErrorText().c_str());
    std::abort();
  }
}

LoadedModule::~LoadedModule() {
  // The module goes first, while the window, transport and presenter it was loaded among still
  // exist.
  FreeLibrary(module_);
  if (window_ != nullptr) DestroyWindow(window_);
  // host_ is destroyed only after this body ends, so the keeper's reference to it still holds
  // here.
  PcSetHostTransport(nullptr);
  win32::SetPresenter(std::move(previousPresenter_));
}

void LoadedModule::Connect() {
  auto replies = std::make_unique<ReplyKeeper>(*host_);
  replies_ = replies.get();
  PcSetHostTransport(std::move(replies));
}

void LoadedModule::StartRun() {
  Connect();
  presenter_->Clear();
}

const transport::CallReply* LoadedModule::LastReply() const { return replies_->last(); }

void LoadedModule::ForgetLastReply() { replies_->Forget(); }

void* LoadedModule::ExportAddress(WORD ordinal, const char* name, bool byName) const {
  // An ordinal travels in the name argument itself: GetProcAddress takes a value whose high bits
  // are all zero as a number, not a string.
  LPCSTR procName = byName ? name : MAKEINTRESOURCEA(ordinal);
  void* address = reinterpret_cast<void*>(GetProcAddress(module_, procName));
  if (address == nullptr) {
    std::fprintf(stderr, "hkrunnss.dll has no export %s (%u)\n", name, unsigned{ordinal});
    std::abort();
  }
  return address;
}

}  // namespace fuzzing
