// "sendrel-admin share remove": the real console binary against the simulated host in the
// test's home; refusals appear on the terminal as warnings and decide the exit status.
#include <gtest/gtest.h>

#include <optional>

#include "simhost/SimulatedHost.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/TempHome.h"

namespace {

testsupport::ConsoleResult Remove(const std::string& system, const std::string& name) {
  return testsupport::RunProgram(SENDREL_ADMIN, {"share", "remove", system, name});
}

bool HasShare(const std::string& system, const std::string& name) {
  simhost::SimulatedHost host;
  std::optional<simhost::ShareRecord> share;
  EXPECT_TRUE(host.FindShare(system, name, &share).ok());
  return share.has_value();
}

TEST(ShareRemoveCommand, RemovesTheShareAndSaysNothing) {
  testsupport::TempHome home;
  ASSERT_TRUE(HasShare("DEMO", "SCRATCH"));
  auto run = Remove("DEMO", "SCRATCH");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(HasShare("DEMO", "SCRATCH"));
}

TEST(ShareRemoveCommand, AShareThatIsNotThereIsAWarningAndStillSuccess) {
  testsupport::TempHome home;
  auto run = Remove("DEMO", "NOSUCH");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.err.starts_with("warning: ")) << run.err;
  EXPECT_NE(run.err.find("NOSUCH"), std::string::npos);
}

// The host quotes the name in its message: the warning box shows its controls as '?'.
TEST(ShareRemoveCommand, TheWarningShowsControlCharactersOfHostTextAsQuestionMarks) {
  testsupport::TempHome home;
  auto run = Remove("DEMO", "N\x1b[2J\xc2\x85");
  const std::string warning = run.err.substr(0, run.err.find('\n'));
  EXPECT_TRUE(warning.starts_with("warning: ")) << run.err;
  EXPECT_NE(warning.find("N?[2J?"), std::string::npos) << run.err;
  EXPECT_EQ(warning.find('\x1b'), std::string::npos) << run.err;
}

TEST(ShareRemoveCommand, ARefusalIsShownAndFails) {
  testsupport::TempHome home;
  {
    simhost::SimulatedHost host;
    ASSERT_TRUE(host.SetFileServerRunning("DEMO", false).ok());
  }
  auto run = Remove("DEMO", "TOOLS");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("warning: "), std::string::npos) << run.err;
  // The module has shown the refusal; the console's line does not repeat it.
  EXPECT_NE(run.err.find("\nsendrel-admin: share TOOLS of system DEMO was not removed\n"), std::string::npos)
      << run.err;
  EXPECT_TRUE(HasShare("DEMO", "TOOLS"));
}

// The module shows nothing when the request fails before it reaches the host, so the console
// gives the reason itself.
TEST(ShareRemoveCommand, AFailureNobodyShowedNamesItsReason) {
  testsupport::TempHome home;
  auto early = Remove("DEMO", "NAMEOFTHIRTEEN");
  EXPECT_EQ(early.exitCode, 1);
  EXPECT_EQ(early.err.find("warning: "), std::string::npos) << early.err;
  EXPECT_TRUE(early.err.starts_with("sendrel-admin: share NAMEOFTHIRTEEN of system DEMO was not removed: "))
      << early.err;
  EXPECT_GT(early.err.size(), std::string("sendrel-admin: share NAMEOFTHIRTEEN of system DEMO was not removed: \n").size());

}

TEST(ShareRemoveCommand, AnUnreachableSystemFails) {
  testsupport::TempHome home;
  auto run = Remove("NOWHERE", "TOOLS");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("NOWHERE"), std::string::npos) << run.err;
}

}  // namespace
