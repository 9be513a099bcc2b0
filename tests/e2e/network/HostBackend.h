// The host server a network test reaches: sendrel-hostd, started on a free loopback port over
// the simulated host of the test's home, when the build has it; else the test host server in
// this process, serving that same simulated host. Either knows the one user kUser.
#pragma once

#include <memory>
#include <string>

#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/network/FrameServer.h"
#include "tests/support/network/HostFrameHandler.h"
#include "tests/support/network/HostdProcess.h"

namespace nete2e {

inline constexpr const char* kUser = "tester";
inline constexpr const char* kPassword = "secret";

class HostBackend {
 public:
  HostBackend() {
#ifdef SENDREL_HOSTD
    auto added = testsupport::RunProgram(SENDREL_ADMIN, {"sim", "add-user", "DEMO", kUser},
                                         std::string(kPassword) + "\n");
    EXPECT_EQ(added.exitCode, 0) << added.err;
    hostd_ = std::make_unique<testsupport::HostdProcess>(SENDREL_HOSTD);
#else
    host_ = std::make_unique<simhost::SimulatedHost>();
    inProcess_ = std::make_unique<simhost::InProcessTransport>(*host_);
    server_ = std::make_unique<testsupport::FrameServer>(
        testsupport::HostFrameHandler::Factory(*inProcess_, kUser, kPassword));
#endif
  }

  std::uint16_t port() const { return hostd_ ? hostd_->Port() : server_->port(); }
  std::string address() const { return "127.0.0.1:" + std::to_string(port()); }

 private:
  std::unique_ptr<testsupport::HostdProcess> hostd_;
  std::unique_ptr<simhost::SimulatedHost> host_;
  std::unique_ptr<simhost::InProcessTransport> inProcess_;
  std::unique_ptr<testsupport::FrameServer> server_;
};

}  // namespace nete2e
