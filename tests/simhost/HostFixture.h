// A fresh simulated host for each test: its own temporary home, the host database seeded
// there, and the in-process transport over it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/simhost/QzlsolstRequest.h"
#include "tests/support/HostSetup.h"
#include "tests/support/TempHome.h"

class HostFixture : public testing::Test {
 protected:
  HostFixture()
      : host_(std::make_unique<simhost::SimulatedHost>(home_.path() / "simhost.db")),
        transport_(*host_) {}

  transport::CallReply List(const hostbytes::ListCall& call) { return transport_.Call(call.Build()); }

  // Adds a system with no shares, or fails the test.
  void AddSystem(const std::string& name, const std::string& release, int ccsid = 37) {
    testsupport::AddSystem(*host_, name, release, ccsid);
  }

  void AddShare(const std::string& system, const simhost::ShareRecord& share) {
    testsupport::AddShare(*host_, system, share);
  }

  std::vector<simhost::ShareRecord> Shares(const std::string& system) {
    return testsupport::HostShares(*host_, system);
  }

  testsupport::TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
  simhost::InProcessTransport transport_;
};
