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
#include "tests/support/TempHome.h"

class ConsoleOverHost : public testing::Test {
 protected:
  ConsoleOverHost() : host_(std::make_unique<simhost::SimulatedHost>()) {}

  // Runs sendrel-admin with args.
  testsupport::ConsoleResult Admin(const std::vector<std::string>& args) {
    return testsupport::RunProgram(SENDREL_ADMIN, args);
  }

  void AddSystem(const std::string& name, const std::string& release) {
    simhost::Status status = host_->AddSystem(name, release);
    ASSERT_TRUE(status.ok()) << status.message();
  }
  void AddShare(const std::string& system, const simhost::ShareRecord& share) {
    simhost::Status status = host_->AddShare(system, share);
    ASSERT_TRUE(status.ok()) << status.message();
  }
  void SetServer(const std::string& system, const simhost::ServerInformationChange& change) {
    simhost::Status status = host_->SetServerInformation(system, change);
    ASSERT_TRUE(status.ok()) << status.message();
  }
  std::vector<simhost::ShareRecord> HostShares(const std::string& system) {
    std::vector<simhost::ShareRecord> shares;
    simhost::Status status = host_->ReadShares(system, &shares);
    EXPECT_TRUE(status.ok()) << status.message();
    return shares;
  }

  testsupport::TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
};
