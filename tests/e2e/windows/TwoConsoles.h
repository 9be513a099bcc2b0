// The host server and both consoles reaching it, for the tests of the Windows console: a
// sendrel-hostd serving the sample systems, with one user on each, and the Linux console and
// sendrel-admin.exe under Wine (in a prefix of the test's own) set up to reach DEMO, MIDDLE,
// LEGACY and NOSUCH (which the host does not know) at it as that user, each with the server's
// certificate pinned at its first sign-on. OTHER has no connection settings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/ConsoleRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/HostdProcess.h"
#include "tests/support/wine/WinePrefix.h"

namespace windowse2e {

inline constexpr const char* kUser = "tester";
inline constexpr const char* kPassword = "secret";
// The sample systems of the host.
inline constexpr const char* kHostSystems[] = {"DEMO", "MIDDLE", "LEGACY"};

// The Linux console, and the Windows console under Wine, with the arguments and input.
testsupport::ConsoleResult Linux(const std::vector<std::string>& args, const std::string& input = {});
testsupport::ConsoleResult Windows(const std::vector<std::string>& args,
                                   const std::string& input = {});

class TwoConsoles : public testing::Test {
 protected:
  void SetUp() override;

  // The sample systems and the one user on each, as a fresh database has them.
  static void SeedHost();

  // What the host holds that commands can change: every host system's shares and sessions.
  static std::string HostState();

  testsupport::TempHome home_;
  testsupport::WinePrefix prefix_;
  testsupport::ScopedEnvironment password_{"SENDREL_PASSWORD", kPassword};
  // Wine hands the words on to the program in the locale's character set: UTF-8, as the
  // Linux console takes them.
  testsupport::ScopedEnvironment locale_{"LC_ALL", "C.UTF-8"};
  std::unique_ptr<testsupport::HostdProcess> hostd_;

 private:
  void ConnectBoth();
};

}  // namespace windowse2e
