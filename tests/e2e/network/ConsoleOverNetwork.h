// The console binary reaching DEMO over the network: the test host server in this process
// serves the simulated host in the test's temporary home, the connection is set with the
// console's own "connection set", and the password comes from SENDREL_PASSWORD.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/FrameServer.h"
#include "tests/support/network/HostFrameHandler.h"
#include "tests/support/network/SilentListener.h"

namespace nete2e {

inline constexpr const char* kUser = "tester";
inline constexpr const char* kPassword = "secret";
inline constexpr const char* kConnectionsKey =
    "HKCU\\Software\\Orvane\\Quillon Express\\Console\\Connections\\";

inline testsupport::ConsoleResult Admin(const std::vector<std::string>& args) {
  return testsupport::RunProgram(SENDREL_ADMIN, args);
}

// One world for a test or a row of a table: its own home, host and server.
class NetworkWorld {
 public:

  // Points the system at the address (the test server's by default), signing on as kUser.
  void Connect(const std::string& system = "DEMO", std::optional<std::string> address = {}) {
    auto run = Admin({"connection", "set", system, address ? *address : server_->address(), "--user",
                      kUser});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  void SetTimeout(const std::string& name, int milliseconds) {
    auto run = Admin({"registry", "set", std::string(kConnectionsKey) + "DEMO", name, "--dword",
                      std::to_string(milliseconds)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  bool HostHasShare(const std::string& system, const std::string& name) {
    std::optional<simhost::ShareRecord> share;
    EXPECT_TRUE(host_.FindShare(system, name, &share).ok());
    return share.has_value();
  }

  // Stops the server: its port takes no connections any more.
  void StopServer() { server_.reset(); }

  // Points DEMO at a port that takes connections and never says a word.
  void PointAtSilentListener() {
    silent_ = std::make_unique<testsupport::SilentListener>();
    Connect("DEMO", "127.0.0.1:" + std::to_string(silent_->port()));
  }

  // Signs on with this password from now on.
  void UsePassword(const char* password) {
    otherPassword_ = std::make_unique<testsupport::ScopedEnvironment>("SENDREL_PASSWORD", password);
  }

  // One run that signs on, so the server's certificate is pinned.
  void Pin() {
    auto run = Admin({"server-name", "DEMO"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  // A server with a new key in place of the running one, on a new port; the system's address
  // follows it.
  void RestartServerWithNewCertificate() {
    server_.reset();
    server_ = std::make_unique<testsupport::FrameServer>(handler_);
    Connect();
  }

  testsupport::FrameServer& server() { return *server_; }
  simhost::SimulatedHost& host() { return host_; }

 private:
  testsupport::TempHome home_;
  testsupport::ScopedEnvironment password_{"SENDREL_PASSWORD", kPassword};
  simhost::SimulatedHost host_;
  simhost::InProcessTransport inProcess_{host_};
  testsupport::HostFrameHandler handler_{inProcess_, kUser, kPassword};
  std::unique_ptr<testsupport::FrameServer> server_ =
      std::make_unique<testsupport::FrameServer>(handler_);
  std::unique_ptr<testsupport::SilentListener> silent_;
  std::unique_ptr<testsupport::ScopedEnvironment> otherPassword_;
};

class ConsoleOverNetwork : public testing::Test {
 protected:
  std::unique_ptr<NetworkWorld> world_ = std::make_unique<NetworkWorld>();
};

}  // namespace nete2e
