// The console binary run as a child process over a simulated host that this test process
// set up: both open the host's database in the test's own temporary home, so the systems and
// shares a test adds here are the ones the console's module lists.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/HostSetup.h"
#include "tests/support/TempHome.h"

class ConsoleOverHost : public testing::Test {
 protected:
  ConsoleOverHost() : host_(std::make_unique<simhost::SimulatedHost>()) {}

  // Runs sendrel-admin with args.
  testsupport::ConsoleResult Admin(const std::vector<std::string>& args) {
    return testsupport::RunProgram(SENDREL_ADMIN, args);
  }

  void AddSystem(const std::string& name, const std::string& release) {
    testsupport::AddSystem(*host_, name, release);
  }
  void AddShare(const std::string& system, const simhost::ShareRecord& share) {
    testsupport::AddShare(*host_, system, share);
  }
  void AddServer(const std::string& system, const std::string& release,
                 const std::string& serverName, bool reachedBySystemName,
                 const std::string& authentication) {
    testsupport::AddServer(*host_, system, release, serverName, reachedBySystemName,
                           authentication);
  }
  std::vector<simhost::ShareRecord> HostShares(const std::string& system) {
    return testsupport::HostShares(*host_, system);
  }

  testsupport::TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
};
