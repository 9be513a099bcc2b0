/*
 * Holds the terminal presenter by value in the state, so it lives as long as the SessionPlatform
 * does, and answers requests for an embedded host with a reason instead of a route.
 */
#include "console/SessionPlatform.h"

#include "platform/extras/TerminalPresenter.h"

struct SessionPlatform::State {
  explicit State(std::ostream& err) : presenter(err) {}
  win32::TerminalPresenter presenter;
};

SessionPlatform::SessionPlatform(std::ostream& err) : state_(std::make_unique<State>(err)) {}

SessionPlatform::~SessionPlatform() = default;

const char* SessionPlatform::UnaddressedSystems(bool all) {
  return all ? "no host serves them until their addresses are set"
             : "no host serves it until its address is set";
}

win32::TerminalPresenter& SessionPlatform::Presenter() { return state_->presenter; }

int SessionPlatform::BoxesShown() const { return state_->presenter.boxesShown(); }

// problem must not be null: the reason is written through it before the null route is returned.
std::unique_ptr<transport::HostTransport> SessionPlatform::EmbeddedRoute(std::string* problem) {
  *problem = "no address is set up for it (sendrel-admin connection set SYSTEM ADDRESS:PORT); "
             "this console embeds no host";
  return nullptr;
}
