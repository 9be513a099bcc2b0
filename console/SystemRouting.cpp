/*
 * Sends each call to the transport of the system it names. Describe and Call both go through
 * Route, which answers from its map or reads the registry and picks the embedded host or a new
 * network transport. Only successful routes are kept, so a system that failed is tried afresh at
 * its next call.
 */
#include "console/SystemRouting.h"

#include "console/ConnectionRegistry.h"
#include "transport/network/NetworkTransport.h"

namespace {

using connections::ConnectionRegistry;

// The pins kept with the rest of a system's connection settings.
class RegistryPins : public transport::network::CertificatePins {
 public:
  std::string Pinned(const std::string& system) override {
    std::string problem;
    std::optional<connections::StoredConnection> stored = ConnectionRegistry::Read(system, &problem);
    return stored ? stored->fingerprint : std::string();
  }
  // Nothing means the fingerprint was stored; a text is the reason it was not.
  std::optional<std::string> Pin(const std::string& system, const std::string& fingerprint) override {
    std::string problem;
    if (ConnectionRegistry::Pin(system, fingerprint, &problem)) return std::nullopt;
    return problem;
  }
};

std::string CannotReach(const std::string& system, const std::string& problem) {
  return "The system " + connections::SystemKeyName(system) + " cannot be reached: " + problem +
         ".";
}

}  // namespace

SystemRouting::SystemRouting(EmbeddedRoute embeddedRoute, std::string user, std::ostream& err)
    : embeddedRoute_(std::move(embeddedRoute)),
      user_(std::move(user)),
      passwords_(err),
      pins_(std::make_unique<RegistryPins>()) {}

SystemRouting::~SystemRouting() = default;

transport::HostTransport* SystemRouting::Route(const std::string& system, std::string* problem) {
  const std::string name = connections::SystemKeyName(system);
  // The key is the normalised name, so "prod1" and "PROD1" share one route and one connection.
  if (auto known = routes_.find(name); known != routes_.end()) return known->second;
  std::optional<connections::StoredConnection> stored = ConnectionRegistry::Read(name, problem);
  // The text tells a failed read from a system that merely has no entry, which goes on to the
  // embedded host. It must be empty on entry, as it is in both callers.
  if (!problem->empty()) return nullptr;
  if (!stored || stored->address.empty()) {
    // One embedded transport serves all systems without an address, and it is opened only once it
    // succeeds.
    if (!embedded_) embedded_ = embeddedRoute_(problem);
    if (!embedded_) return nullptr;
    return routes_[name] = embedded_.get();
  }
  std::string addressProblem;
  std::optional<transport::network::Endpoint> endpoint =
      transport::network::ParseEndpoint(stored->address, &addressProblem);
  if (!endpoint) {
    *problem = "its address in the registry is wrong: " + addressProblem;
    return nullptr;
  }
  // With user "OPS" given to the constructor and "ADMIN" stored, OPS signs on; an empty user
  // leaves ADMIN.
  transport::network::ConnectionSettings settings{name, *endpoint,
                                                  user_.empty() ? stored->user : user_,
                                                  stored->connectTimeout, stored->replyTimeout};
  // pins_ and passwords_ are declared before network_, so they are destroyed after the transports
  // that were given them.
  network_.push_back(
      std::make_unique<transport::network::NetworkTransport>(settings, *pins_, passwords_));
  // The raw pointer stays good when the vector grows, since only the owning pointers move.
  return routes_[name] = network_.back().get();
}

transport::SystemDescription SystemRouting::Describe(const std::string& system) {
  std::string problem;
  transport::HostTransport* transport = Route(system, &problem);
  if (transport != nullptr) return transport->Describe(system);
  transport::SystemDescription description;
  description.failureText = CannotReach(system, problem);
  return description;
}

transport::CallReply SystemRouting::Call(const transport::CallRequest& request) {
  std::string problem;
  transport::HostTransport* transport = Route(request.system, &problem);
  if (transport != nullptr) return transport->Call(request);
  // A missing route becomes an ordinary reply with status Unreachable, so the caller gets the
  // reason as text.
  transport::CallReply reply;
  reply.status = transport::CallReply::Status::Unreachable;
  reply.failureText = CannotReach(request.system, problem);
  return reply;
}
