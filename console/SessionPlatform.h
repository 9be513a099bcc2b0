// What a console session holds that each platform has its own of: the terminal presenter that
// writes the module's message boxes and plays what a command scripts a person to do, and the
// host the console embeds for the systems the registry names no address for. On Linux the
// presenter is the window system's current one and the embedded host is the simulated host
// (SessionPlatform.cpp); on Windows the presenter watches the real modal loops and there is no
// embedded host: every system is reached over the network (SessionPlatformWindows.cpp).
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "transport/HostTransport.h"

namespace simhost {
class SimulatedHost;
}
namespace win32 {
class TerminalPresenter;
}

class SessionPlatform {
 public:
  // Installs the presenter, which writes boxes to `err`. REQUIRES: err outlives this.
  explicit SessionPlatform(std::ostream& err);
  ~SessionPlatform();
  SessionPlatform(const SessionPlatform&) = delete;
  SessionPlatform& operator=(const SessionPlatform&) = delete;

  win32::TerminalPresenter& Presenter();

  // How many message boxes the presenter has shown while it was the one showing them.
  int BoxesShown() const;

  // Who serves the systems without connection settings, said of one system ("... serves it")
  // or of all of them.
  static const char* UnaddressedSystems(bool all);

  // The transport to the embedded host; null with the reason in *problem where there is none.
  std::unique_ptr<transport::HostTransport> EmbeddedRoute(std::string* problem);

  // The simulated host, opened (and seeded on first use) when first asked for. Linux only:
  // the commands that use it are not built for Windows.
  simhost::SimulatedHost& Host();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
