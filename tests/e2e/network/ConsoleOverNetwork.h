// The console binary reaching DEMO over the network: a host server (HostBackend: sendrel-hostd
// where the build has it) serves the simulated host of the test's temporary home, a relay with
// fault switches stands between them, the connection is set with the console's own
// "connection set", and the password comes from SENDREL_PASSWORD.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"
#include "tests/e2e/network/HostBackend.h"
#include "tests/support/network/FrameServer.h"
#include "tests/support/network/RelayFrameHandler.h"
#include "tests/support/network/SilentListener.h"

namespace nete2e {

inline constexpr const char* kSignOnRefusal = "the user profile or the password is not right";
inline constexpr const char* kConnectionsKey =
    "HKCU\\Software\\Orvane\\Quillon Express\\Console\\Connections\\";

inline testsupport::ConsoleResult Admin(const std::vector<std::string>& args,
                                        const std::string& input = {}) {
  return testsupport::RunProgram(SENDREL_ADMIN, args, input);
}

// One world for a test or a row of a table: its own home, host server, relay and user.
class NetworkWorld {
 public:

  // Points the system at the address (the relay's by default), signing on as kUser.
  void Connect(const std::string& system = "DEMO", std::optional<std::string> address = {}) {
    auto run = Admin({"connection", "set", system, address ? *address : relay_->address(),
                      "--user", kUser});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  // Points the system straight at the host server, without the relay.
  void ConnectDirectly(const std::string& system = "DEMO") { Connect(system, backend_.address()); }

  void SetTimeout(const std::string& name, int milliseconds) {
    auto run = Admin({"registry", "set", std::string(kConnectionsKey) + "DEMO", name, "--dword",
                      std::to_string(milliseconds)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  bool HostHasShare(const std::string& system, const std::string& name) {
    simhost::SimulatedHost host;
    std::optional<simhost::ShareRecord> share;
    EXPECT_TRUE(host.FindShare(system, name, &share).ok());
    return share.has_value();
  }

  // The share's description as the host stores it; empty when it has no such share.
  std::string HostShareDescription(const std::string& system, const std::string& name) {
    simhost::SimulatedHost host;
    std::optional<simhost::ShareRecord> share;
    EXPECT_TRUE(host.FindShare(system, name, &share).ok());
    return share ? share->description : std::string();
  }

  // Stops the relay: its port takes no connections any more.
  void StopRelay() { relay_.reset(); }

  // Points DEMO at a port that takes connections and never says a word.
  void PointAtSilentListener() {
    silent_ = std::make_unique<testsupport::SilentListener>();
    Connect("DEMO", "127.0.0.1:" + std::to_string(silent_->port()));
  }

  // Signs on with this password from now on.
  void UsePassword(const char* password) {
    otherPassword_ = std::make_unique<testsupport::ScopedEnvironment>("SENDREL_PASSWORD", password);
  }

  // One run that signs on, so the certificate the system shows is pinned.
  void Pin() {
    auto run = Admin({"server-name", "DEMO"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  // A relay with a new key in place of the running one, on a new port; the system's address
  // follows it.
  void RestartRelayWithNewCertificate() {
    relay_ = StartRelay();
    Connect();
  }

  testsupport::FrameServer& relay() { return *relay_; }
  const HostBackend& backend() const { return backend_; }

 private:
  std::unique_ptr<testsupport::FrameServer> StartRelay() {
    return std::make_unique<testsupport::FrameServer>(
        testsupport::RelayFrameHandler::Factory({"127.0.0.1", backend_.port()}),
        testsupport::MakeServerContext(), /*serialized=*/false);
  }

  testsupport::TempHome home_;
  testsupport::ScopedEnvironment password_{"SENDREL_PASSWORD", kPassword};
  HostBackend backend_;
  std::unique_ptr<testsupport::FrameServer> relay_ = StartRelay();
  std::unique_ptr<testsupport::SilentListener> silent_;
  std::unique_ptr<testsupport::ScopedEnvironment> otherPassword_;
};

}  // namespace nete2e
