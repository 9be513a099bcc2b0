// A fresh home for each server test, with user profiles on the sample systems: QSECOFR may
// sign on to DEMO and LEGACY with "right horse", OPERATOR to MIDDLE with "battery staple".
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "simhost/SimulatedHost.h"
#include "tests/hostd/WireClient.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/HostdProcess.h"

class HostdFixture : public testing::Test {
 protected:
  static constexpr const char* kPassword = "right horse";

  HostdFixture() {
    simhost::SimulatedHost host;
    for (const char* system : {"DEMO", "LEGACY"}) {
      simhost::Status status = host.AddUser(system, "QSECOFR", kPassword);
      EXPECT_TRUE(status.ok()) << status.message();
    }
    EXPECT_TRUE(host.AddUser("MIDDLE", "OPERATOR", "battery staple").ok());
  }

  // Starts a server with the arguments and answers it; fails the test when it does not listen.
  testsupport::HostdProcess& Start(std::vector<std::string> arguments = {}) {
    server_ = std::make_unique<testsupport::HostdProcess>(SENDREL_HOSTD, std::move(arguments));
    port_ = server_->Port();
    return *server_;
  }

  // A client signed on as QSECOFR.
  std::unique_ptr<hostdtest::WireClient> SignedOn() {
    auto client = std::make_unique<hostdtest::WireClient>(port_);
    transport::wire::SignOnReply reply = client->SignOn("qsecofr", kPassword);
    EXPECT_TRUE(reply.accepted) << reply.refusal;
    return client;
  }

  testsupport::TempHome home_;
  std::unique_ptr<testsupport::HostdProcess> server_;
  int port_ = 0;
};
