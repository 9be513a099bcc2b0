// The console's transport: each system goes to its host server over the network when the
// registry names an address for it (ConnectionRegistry), else to the host the console embeds
// (the simulated host on Linux; on Windows there is none, and such a system cannot be reached).
// A system's route is decided at its first call and kept for the run, so one connection carries
// all of that system's calls. Used from one thread at a time.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/TerminalPassword.h"
#include "transport/HostTransport.h"
#include "transport/network/CertificatePins.h"

class SystemRouting : public transport::HostTransport {
 public:
  // The transport to the embedded host, opened when a system without an address first needs
  // it; null, with the reason in *problem, where the console embeds no host.
  using EmbeddedRoute = std::function<std::unique_ptr<transport::HostTransport>(std::string* problem)>;

  // `user`, when not empty, signs on in place of the user the registry names.
  // REQUIRES: err outlives this.
  SystemRouting(EmbeddedRoute embeddedRoute, std::string user, std::ostream& err);
  ~SystemRouting() override;

  transport::SystemDescription Describe(const std::string& system) override;
  transport::CallReply Call(const transport::CallRequest& request) override;

 private:
  // The transport for the system; null with the reason in *problem when its settings are bad.
  transport::HostTransport* Route(const std::string& system, std::string* problem);

  EmbeddedRoute embeddedRoute_;
  std::string user_;
  TerminalPassword passwords_;
  std::unique_ptr<transport::network::CertificatePins> pins_;
  std::unique_ptr<transport::HostTransport> embedded_;
  std::vector<std::unique_ptr<transport::HostTransport>> network_;
  // Each system's route, by upper-cased name, once decided; the transports above own them.
  std::map<std::string, transport::HostTransport*> routes_;
};
