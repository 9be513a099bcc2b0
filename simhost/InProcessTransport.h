// The transport to the simulated host in the same process: it serves Describe and each
// program call from a SimulatedHost, and records both in the system's job log. A system the
// host does not have is unreachable ("system NOSUCH is not reachable"); a program it does not
// have is rejected. Used from one thread at a time, like the host it borrows.
#pragma once

#include "simhost/programs/HostProgramTable.h"
#include "transport/HostTransport.h"

namespace simhost {

class SimulatedHost;

class InProcessTransport : public transport::HostTransport {
 public:
  // REQUIRES: host outlives the transport.
  explicit InProcessTransport(SimulatedHost& host);

  // Reachable with the release and CCSID of a known system; otherwise not, naming the
  // system (or, when the host's store fails, saying why).
  transport::SystemDescription Describe(const std::string& system) override;

  // Runs the program on the system: Unreachable for an unknown system, Rejected for an
  // unknown program or a host failure, else what the program answered. Never throws.
  transport::CallReply Call(const transport::CallRequest& request) override;

 private:
  SimulatedHost& host_;
  HostProgramTable programs_;
};

}  // namespace simhost
