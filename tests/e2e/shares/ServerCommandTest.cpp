// "sendrel-admin server-name" and "kerberos", run as the real console binary over systems
// whose server settings the test chose.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/shares/ConsoleOverHost.h"

namespace {

using ServerCommand = ConsoleOverHost;

// One system per way of choosing the name. PLAIN prints the stored name as it is. BYNAME has its
// flag set, so the stored "Ignored" is passed over and the name comes back in the case it was
// asked in, "ByName". RESOLVE, with "2" as its last setting, gives "LocalHost" in lower case.
TEST_F(ServerCommand, ServerNamePrintsTheNameThePcUses) {
  AddServer("PLAIN", "060100", "PlainSrv", false, "0");
  AddServer("BYNAME", "060100", "Ignored", true, "0");
  AddServer("RESOLVE", "060100", "LocalHost", false, "2");
  const struct {
    const char* asked;
    const char* printed;
  } cases[] = {{"PLAIN", "PlainSrv\n"}, {"ByName", "ByName\n"}, {"RESOLVE", "localhost\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    testsupport::ConsoleResult run = Admin({"server-name", c.asked});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.printed);
  }
}

TEST_F(ServerCommand, ServerNameShowsControlCharactersOfTheHostsNameAsQuestionMarks) {
  // ESC is one byte and the pair C2 9B is one UTF-8 character, so each becomes a single question
  // mark; the printable "[2J" between them stays.
  AddServer("ODD", "060100", "S\x1b[2J\xc2\x9bX", false, "0");
  testsupport::ConsoleResult run = Admin({"server-name", "ODD"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "S?[2J?X\n");
}

TEST_F(ServerCommand, ServerNameOfAnUnknownSystemFails) {
  testsupport::ConsoleResult run = Admin({"server-name", "NOSUCH"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("NOSUCH"), std::string::npos) << run.err;
}

TEST_F(ServerCommand, KerberosPrintsOneOrZero) {
  // KERB and EXACT share the setting "1" and differ in release: 060100 answers 1, 050100 answers
  // 0.
  AddServer("KERB", "060100", "KerbSrv", false, "1");
  AddServer("NOKERB", "060100", "KerbSrv", false, "2");
  AddServer("EXACT", "050100", "KerbSrv", false, "1");
  const struct {
    const char* system;
    const char* printed;
  } cases[] = {{"KERB", "1\n"}, {"NOKERB", "0\n"}, {"EXACT", "0\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    testsupport::ConsoleResult run = Admin({"kerberos", c.system});
    // The answer 0 is still a success, so scripts must read the output, not the exit status.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.printed);
  }
}

TEST_F(ServerCommand, KerberosOfAnUnknownSystemFailsInsteadOfAnsweringZero) {
  testsupport::ConsoleResult run = Admin({"kerberos", "NOSUCH"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("NOSUCH"), std::string::npos) << run.err;
}

}  // namespace
