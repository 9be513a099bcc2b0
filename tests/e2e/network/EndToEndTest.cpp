// The README's share and session commands over the network give what they give against the
// embedded host: the same output, the same warnings, the same exit status, command for command,
// the property-page commands included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/network/ConsoleOverNetwork.h"

namespace nete2e {
namespace {

// In order: the changes in the middle show in the listings after them.
const std::vector<std::vector<std::string>> kReadmeCommands = {
    {"shares", "DEMO"},
    {"shares", "DEMO", "--json"},
    {"print-share", "DEMO", "PRT01", "QUSRSYS"},
    {"print-share", "DEMO", "NOSUCH", "QGPL"},
    {"server-name", "DEMO"},
    {"kerberos", "DEMO"},
    {"share", "remove", "DEMO", "SCRATCH"},
    {"share", "remove", "DEMO", "NOSUCH"},
    {"share", "remove", "DEMO", "A-NAME-LONGER-THAN-TWELVE"},
    {"shares", "DEMO", "--json"},
    {"shares", "NOSUCH"},
    // The table's header tells the minute it was read: the JSON form compares exactly.
    {"sessions", "DEMO", "--json"},
    {"sessions", "end", "DEMO", "1582632962"},
    {"sessions", "end", "DEMO", "999999"},
    {"sessions", "DEMO", "--json"},
    // The property pages: read, changed, a new share, a refused one, a print share's page and
    // the printer file browse it opens.
    {"share", "show", "DEMO", "PUBLIC", "--json"},
    {"share", "change", "DEMO", "PUBLIC", "--description", "Changed over the wire"},
    {"share", "show", "DEMO", "PUBLIC", "--json"},
    {"share", "add", "DEMO", "NEWSHR", "--path", "/public", "--description", "Added"},
    {"share", "add", "DEMO", "BADSHR", "--path", "public"},
    {"share", "show", "DEMO", "NEWSHR"},
    {"share", "show", "DEMO", "COLOR", "--json"},
    {"printer-files", "DEMO", "--library", "PRTLIB"},
};

std::vector<testsupport::ConsoleResult> RunAll() {
  std::vector<testsupport::ConsoleResult> results;
  for (const auto& command : kReadmeCommands) results.push_back(Admin(command));
  return results;
}

TEST(NetworkEndToEnd, TheReadmeCommandsAnswerAsTheEmbeddedHostDoes) {
  std::vector<testsupport::ConsoleResult> embedded;
  {
    testsupport::TempHome home;
    embedded = RunAll();
  }
  NetworkWorld world;
  world.Connect();
  const std::vector<testsupport::ConsoleResult> overNetwork = RunAll();

  ASSERT_EQ(embedded.size(), overNetwork.size());
  for (std::size_t i = 0; i < embedded.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(kReadmeCommands[i]));
    EXPECT_EQ(overNetwork[i].exitCode, embedded[i].exitCode) << overNetwork[i].err;
    EXPECT_EQ(overNetwork[i].out, embedded[i].out);
    EXPECT_EQ(overNetwork[i].err, embedded[i].err);
  }
  // The calls went to the host server, the change reached its store, and the listing shows it.
  EXPECT_EQ(world.relay().handledCalls("QSYS/QZLSRMS"), 2);
  EXPECT_GE(world.relay().handledCalls("QSYS/QZLSENSS"), 1);
  EXPECT_THAT(overNetwork[11].out, testing::HasSubstr("1582632962"));
  EXPECT_THAT(overNetwork[14].out, testing::Not(testing::HasSubstr("1582632962")));
  EXPECT_FALSE(world.HostHasShare("DEMO", "SCRATCH"));
  EXPECT_THAT(overNetwork[1].out, testing::HasSubstr("SCRATCH"));
  EXPECT_THAT(overNetwork[9].out, testing::Not(testing::HasSubstr("SCRATCH")));
  EXPECT_THAT(overNetwork[17].out, testing::HasSubstr("Changed over the wire"));
  EXPECT_THAT(overNetwork[19].err, testing::HasSubstr("warning: "));
  EXPECT_EQ(world.relay().handledCalls("QSYS/QZLSCHFS"), 1);
  EXPECT_EQ(world.relay().handledCalls("QSYS/QZLSADFS"), 1);
  EXPECT_TRUE(world.HostHasShare("DEMO", "NEWSHR"));
}

}  // namespace
}  // namespace nete2e
