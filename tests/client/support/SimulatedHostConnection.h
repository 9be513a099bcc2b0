// The program-call component connected to a fresh simulated host for a test: the host's
// database in a temporary home, its in-process transport installed for every call, and the
// transport removed again when the object goes.
#pragma once

#include <memory>

#include "client/programcall/PcHostConnection.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/TempHome.h"

namespace testsupport {

class SimulatedHostConnection {
 public:
  SimulatedHostConnection()
      : host_(std::make_unique<simhost::SimulatedHost>(home_.path() / "simhost.db")) {
    PcSetHostTransport(std::make_unique<simhost::InProcessTransport>(*host_));
  }
  ~SimulatedHostConnection() { PcSetHostTransport(nullptr); }
  SimulatedHostConnection(const SimulatedHostConnection&) = delete;
  SimulatedHostConnection& operator=(const SimulatedHostConnection&) = delete;

  simhost::SimulatedHost& host() { return *host_; }

 private:
  TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
};

}  // namespace testsupport
