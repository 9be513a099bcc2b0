// The network transport against the test host server in this process, which serves the
// simulated host in the test's temporary home: pins kept in memory, a password source that
// counts how often it was asked.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/FrameServer.h"
#include "tests/support/network/HostFrameHandler.h"
#include "transport/network/NetworkTransport.h"

namespace nettest {

class MemoryPins : public transport::network::CertificatePins {
 public:
  std::string Pinned(const std::string& system) override {
    auto found = pins.find(system);
    return found == pins.end() ? std::string() : found->second;
  }
  std::optional<std::string> Pin(const std::string& system, const std::string& fingerprint) override {
    pins[system] = fingerprint;
    return std::nullopt;
  }
  std::map<std::string, std::string> pins;
};

class CountingPasswords : public transport::network::PasswordSource {
 public:
  std::optional<std::string> Password(const std::string&, const std::string&,
                                      std::string* problem) override {
    ++asked;
    if (!password) *problem = "none was given";
    return password;
  }
  std::optional<std::string> password = "secret";
  int asked = 0;
};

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
  MemoryPins pins_;
  CountingPasswords passwords_;
};

}  // namespace nettest
