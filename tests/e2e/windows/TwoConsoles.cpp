/*
 * Runs the two console programs and brings the host and both consoles to a common starting state
 * before each test, stopping the setup at the first command that fails.
 */
#include "tests/e2e/windows/TwoConsoles.h"

namespace windowse2e {

testsupport::ConsoleResult Linux(const std::vector<std::string>& args, const std::string& input) {
  return testsupport::RunProgram(SENDREL_ADMIN, args, input);
}

testsupport::ConsoleResult Windows(const std::vector<std::string>& args, const std::string& input) {
  return testsupport::RunWindowsProgram("sendrel-admin.exe", args, input);
}

// The order matters: ConnectBoth takes the address from hostd_, so the server must exist first.
// ASSERT in a helper returns only from that helper, hence the wrappers.
void TwoConsoles::SetUp() {
  ASSERT_NO_FATAL_FAILURE(SeedHost());
  hostd_ = std::make_unique<testsupport::HostdProcess>(SENDREL_HOSTD);
  ASSERT_NO_FATAL_FAILURE(ConnectBoth());
}

void TwoConsoles::SeedHost() {
  auto reset = Linux({"sim", "reset"});
  ASSERT_EQ(reset.exitCode, 0) << reset.err;
  for (const char* system : kHostSystems) {
    // The password goes in as a line on standard input, not among the arguments.
    auto added = Linux({"sim", "add-user", system, kUser}, std::string(kPassword) + "\n");
    ASSERT_EQ(added.exitCode, 0) << added.err;
  }
}

// Systems are read in a fixed order, so two results can be compared as plain strings.
std::string TwoConsoles::HostState() {
  std::string state;
  for (const char* system : kHostSystems) {
    state += Linux({"shares", system, "--json"}).out + Linux({"sessions", system, "--json"}).out;
  }
  return state;
}

void TwoConsoles::ConnectBoth() {
  std::vector<std::vector<std::string>> setUp;
  for (const char* system : {"DEMO", "MIDDLE", "LEGACY", "NOSUCH"}) {
    setUp.push_back({"connection", "set", system, hostd_->Address(), "--user", kUser});
  }
  setUp.push_back({"server-name", "DEMO"});
  // Five commands, each run on Linux and then Windows, make ten runs.
  for (const auto& args : setUp) {
    auto onLinux = Linux(args);
    ASSERT_EQ(onLinux.exitCode, 0) << onLinux.err;
    auto onWindows = Windows(args);
    ASSERT_EQ(onWindows.exitCode, 0) << onWindows.err;
  }
}

}  // namespace windowse2e
