// The network transport against the test host server in this process, which serves the
// simulated host in the test's temporary home: pins kept in memory, a password source that
// counts how often it was asked.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/FrameServer.h"
#include "tests/support/network/HostFrameHandler.h"
#include "tests/support/network/MemoryCredentials.h"
#include "transport/network/NetworkTransport.h"

namespace nettest {

class NetworkTransportTest : public testing::Test {
 protected:
  static constexpr const char* kUser = "tester";
  static constexpr const char* kPassword = "secret";

  std::unique_ptr<testsupport::FrameServer> StartServer(
      testsupport::ServerContext context = testsupport::MakeServerContext()) {
    return std::make_unique<testsupport::FrameServer>(handlers_, std::move(context));
  }

  transport::network::ConnectionSettings Settings(std::uint16_t port) const {
    transport::network::ConnectionSettings settings;
    settings.system = "DEMO";
    settings.endpoint = {"127.0.0.1", port};
    settings.user = kUser;
    settings.connectTimeout = std::chrono::milliseconds(2000);
    settings.replyTimeout = std::chrono::milliseconds(5000);
    return settings;
  }

  std::unique_ptr<transport::network::NetworkTransport> Transport(
      const transport::network::ConnectionSettings& settings) {
    return std::make_unique<transport::network::NetworkTransport>(settings, pins_, passwords_);
  }

  testsupport::TempHome home_;
  simhost::SimulatedHost host_;
  simhost::InProcessTransport inProcess_{host_};
  testsupport::FrameServer::HandlerFactory handlers_ =
      testsupport::HostFrameHandler::Factory(inProcess_, kUser, kPassword);
  testsupport::MemoryPins pins_;
  testsupport::CountingPassword passwords_{kPassword};
};

}  // namespace nettest
