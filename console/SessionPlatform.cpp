/*
 * Installs a terminal presenter as the current one and embeds a simulated host. The presenter slot
 * owns the presenter, and the state keeps only a plain pointer to it for later calls. The host is
 * created by the first call of Host, which EmbeddedRoute goes through as well, so every route
 * reaches the same host.
 */
#include "console/SessionPlatform.h"

#include "platform/extras/Presenter.h"
#include "platform/extras/TerminalPresenter.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"

struct SessionPlatform::State {
  win32::TerminalPresenter* presenter = nullptr;  // owned by the platform's presenter slot
  std::unique_ptr<simhost::SimulatedHost> host;
};

SessionPlatform::SessionPlatform(std::ostream& err) : state_(std::make_unique<State>()) {
  auto presenter = std::make_unique<win32::TerminalPresenter>(err);
  // The pointer is taken before the move, which leaves the local one empty.
  state_->presenter = presenter.get();
  win32::SetPresenter(std::move(presenter));
}

SessionPlatform::~SessionPlatform() = default;

const char* SessionPlatform::UnaddressedSystems(bool all) {
  return all ? "the embedded simulated host serves all" : "the embedded simulated host serves it";
}

win32::TerminalPresenter& SessionPlatform::Presenter() { return *state_->presenter; }

int SessionPlatform::BoxesShown() const {
  // Only while the console's own presenter is the current one.
  if (&win32::CurrentPresenter() != state_->presenter) return 0;
  return state_->presenter->boxesShown();
}

// A route can be made here without an address, so the problem text is left untouched.
std::unique_ptr<transport::HostTransport> SessionPlatform::EmbeddedRoute(std::string*) {
  return std::make_unique<simhost::InProcessTransport>(Host());
}

simhost::SimulatedHost& SessionPlatform::Host() {
  if (!state_->host) state_->host = std::make_unique<simhost::SimulatedHost>();
  return *state_->host;
}
