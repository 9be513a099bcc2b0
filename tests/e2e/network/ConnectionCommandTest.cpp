// "connection set", "connection show" and "connection forget-certificate": what they keep in
// the registry and what they refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/network/ConsoleOverNetwork.h"

namespace nete2e {
namespace {

using testing::HasSubstr;

// Runs the console binary's connection subcommands in temporary homes and checks what lands in the
// registry. One test stores two systems and reads them back through both "connection show" and
// "registry get"; another writes unusable time-outs straight into the registry and checks what is
// shown. The refusal test runs malformed command lines and then confirms that nothing was stored.
// The last one signs on through a host server and searches the stored values for the password.
TEST(ConnectionCommand, SetKeepsAddressAndUserThatShowAndTheRegistryRead) {
  testsupport::TempHome home;
  ASSERT_EQ(Admin({"connection", "set", "demo", "127.0.0.1:4711", "--user", "tester"}).exitCode, 0);
  ASSERT_EQ(Admin({"connection", "set", "LAB", "[::1]:99"}).exitCode, 0);

  auto shown = Admin({"connection", "show"});
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  // The system was set as "demo" and no time-out was given, so the row shows the upper-cased name
  // and the default of 5000 ms.
  EXPECT_THAT(shown.out, HasSubstr("DEMO    127.0.0.1:4711  tester  5000 ms"));
  EXPECT_THAT(shown.out, HasSubstr("LAB     [::1]:99"));
  EXPECT_THAT(shown.out, HasSubstr("(none pinned)"));

  // The key is named upper-cased; a later set keeps the user unless it gives one.
  ASSERT_EQ(Admin({"connection", "set", "DEMO", "127.0.0.1:4712"}).exitCode, 0);
  auto user = Admin({"registry", "get", std::string(kConnectionsKey) + "DEMO", "User"});
  EXPECT_EQ(user.out, "tester\n");
  auto address = Admin({"registry", "get", std::string(kConnectionsKey) + "DEMO", "Address"});
  EXPECT_EQ(address.out, "127.0.0.1:4712\n");

  auto one = Admin({"connection", "show", "NOWHERE"});
  // A system without settings is an answer, not an error: the exit status stays 0.
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_THAT(one.out, HasSubstr("NOWHERE has no connection settings"));
}

TEST(ConnectionCommand, TimeoutsOutOfRangeReadAsTheirDefaults) {
  testsupport::TempHome home;
  ASSERT_EQ(Admin({"connection", "set", "DEMO", "127.0.0.1:4711"}).exitCode, 0);
  const std::string key = std::string(kConnectionsKey) + "DEMO";
  ASSERT_EQ(Admin({"registry", "set", key, "Connect timeout", "--dword", "0"}).exitCode, 0);
  // A value of the wrong type counts as out of range too: the string "fast" reads as 30000 ms,
  // just as the 0 above reads as 5000 ms.
  ASSERT_EQ(Admin({"registry", "set", key, "Reply timeout", "--string", "fast"}).exitCode, 0);
  EXPECT_THAT(Admin({"connection", "show", "DEMO"}).out, HasSubstr("5000 ms          30000 ms"));
  ASSERT_EQ(Admin({"registry", "set", key, "Connect timeout", "--dword", "750"}).exitCode, 0);
  // Each time-out is judged by itself: 750 is used as given while 600001 falls back to 30000.
  ASSERT_EQ(Admin({"registry", "set", key, "Reply timeout", "--dword", "600001"}).exitCode, 0);
  EXPECT_THAT(Admin({"connection", "show", "DEMO"}).out, HasSubstr("750 ms           30000 ms"));
}

TEST(ConnectionCommand, RefusesWhatIsNoSystemAddressOrUser) {
  testsupport::TempHome home;
  const std::vector<std::vector<std::string>> wrong = {
      {"connection"},
      {"connection", "set", "DEMO"},
      {"connection", "set", "DEMO", "nohost"},
      {"connection", "set", "DEMO", "host:0"},
      {"connection", "set", "DE\\MO", "host:1"},
      {"connection", "set", "DEMO", "host:1", "--user"},
      {"connection", "set", "DEMO", "host:1", "--user", "two words"},
      {"connection", "set", "DEMO", "host:1", "--password", "x"},
      {"connection", "forget-certificate"},
      {"connection", "rename", "DEMO"},
  };
  for (const auto& args : wrong) {
    auto run = Admin(args);
    // Bad usage exits with 2, apart from the 1 that a failed request gives.
    EXPECT_EQ(run.exitCode, 2) << args.back();
    EXPECT_THAT(run.err, HasSubstr("usage: sendrel-admin connection")) << args.back();
  }
  // The home started empty, so this shows that no refused command left a partial entry behind.
  EXPECT_THAT(Admin({"connection", "show"}).out, HasSubstr("no system has connection settings"));
}

// A password is never kept: nothing the console writes holds it.
TEST(ConnectionCommand, ASignOnLeavesNoPasswordInTheRegistry) {
  NetworkWorld world;
  world.ConnectDirectly();
  ASSERT_EQ(Admin({"server-name", "DEMO"}).exitCode, 0);
  auto listed = Admin({"registry", "list", std::string(kConnectionsKey) + "DEMO"});
  // Finding the pinned certificate proves that the sign-on took place and the listing is not
  // empty; without it the password check below could pass on no output.
  EXPECT_THAT(listed.out, HasSubstr("Certificate"));
  EXPECT_THAT(listed.out, Not(HasSubstr(kPassword)));
}

}  // namespace
}  // namespace nete2e
