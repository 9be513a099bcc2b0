// Every console command that asks the host prints an answer only when the host gave one: a
// load or a query that failed says why on one line of standard error and exits 1, and a system
// name that is no host name is a usage error that reaches neither the registry nor the host.
// Run as the real console binary over hosts set up to fail in each way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "simhost/store/HostDatabase.h"
#include "tests/e2e/shares/ConsoleOverHost.h"

namespace {

using Args = std::vector<std::string>;

// The last test lists this key and expects the listing to fail, which holds as long as no refused
// system name has made it.
constexpr const char* kSettingsKey = "HKCU\\Software\\Orvane\\Quillon Express\\Console\\Tarvik Sendrel";

// Counts with getline, so a last line without a line break counts too: "a" and "a\n" both give 1,
// and empty text gives 0.
std::size_t LineCount(const std::string& text) {
  std::size_t lines = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

std::string Joined(const Args& args) {
  std::string joined;
  for (const std::string& arg : args) joined += (joined.empty() ? "" : " ") + arg;
  return joined;
}

// One command that must fail. The start is matched at the beginning of standard error and the
// reason anywhere in it, so an empty reason matches whatever the line says.
struct Failing {
  Args args;
  const char* starts;  // the failure line begins so
  const char* reason;  // and gives this reason
};

// Adds the shared check of a failed command and a way to spoil the database behind the simulated
// host, so that each test only describes the damage and the line it leads to.
class FailureDiagnosis : public ConsoleOverHost {
 protected:
  // A failed command: exit 1, nothing on standard output, one line saying what and why.
  void ExpectFailure(const Failing& c) {
    SCOPED_TRACE(Joined(c.args));
    testsupport::ConsoleResult run = Admin(c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // A count of exactly one refuses both a silent failure and a message that is reported twice.
    EXPECT_EQ(LineCount(run.err), 1u) << run.err;
    EXPECT_TRUE(run.err.starts_with(c.starts)) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }

  // Opens the database file a second time, beside the connection of host_, and changes rows
  // directly. This reaches states that the setup helpers do not build, and the console sees them
  // because it opens the same file.
  void Execute(const std::string& sql) {
    simhost::OpenHostDatabase(home_.path() / "simhost.db")->Execute(sql);
  }
};

TEST_F(FailureDiagnosis, FailedLoadsAndQueriesSayWhyAndExitOne) {
  // The last argument is the CCSID that the expected reason names. Two different values show that
  // the message reports the system's own CCSID and not a fixed one.
  testsupport::AddSystem(*host_, "WIDE", "060100", 1200);
  testsupport::AddSystem(*host_, "OLDWIDE", "060100", 13488);
  AddSystem("HUGE", "060100");
  // 65536 is one entry more than the 65535 a record array can hold, so the list fails by the
  // smallest possible margin.
  ASSERT_TRUE(host_->Populate("HUGE", {.printShares = 65536}).ok());
  AddSystem("BARE", "060100");
  // Only the information row goes and the system itself stays, so BARE fails for want of an answer
  // and not as an unreachable system like NOSUCH.
  Execute("DELETE FROM server_information WHERE system_id = "
          "(SELECT id FROM systems WHERE name = 'BARE')");

  const char* unreachable = "system NOSUCH is not reachable";
  const char* utf16 = "The system WIDE uses CCSID 1200, in which the client cannot encode requests.";
  const Failing cases[] = {
      {{"shares", "NOSUCH"}, "sendrel-admin: cannot load the shares of system NOSUCH: ", unreachable},
      {{"print-share", "NOSUCH", "PRT01", "QUSRSYS"},
       "sendrel-admin: cannot load the shares of system NOSUCH: ", unreachable},
      {{"server-name", "NOSUCH"}, "sendrel-admin: cannot get the server name of system NOSUCH: ",
       unreachable},
      {{"kerberos", "NOSUCH"},
       "sendrel-admin: cannot tell whether system NOSUCH uses network authentication: ", unreachable},
      {{"shares", "WIDE", "--json"}, "sendrel-admin: cannot load the shares of system WIDE: ", utf16},
      {{"server-name", "WIDE"}, "sendrel-admin: cannot get the server name of system WIDE: ", utf16},
      {{"kerberos", "WIDE"},
       "sendrel-admin: cannot tell whether system WIDE uses network authentication: ", utf16},
      {{"kerberos", "OLDWIDE"}, "sendrel-admin: cannot tell whether system OLDWIDE uses ",
       "uses CCSID 13488, in which the client cannot encode requests."},
      {{"shares", "HUGE"}, "sendrel-admin: cannot load the shares of system HUGE: ",
       "A list of 65536 entries does not fit a record array, which holds at most 65535."},
      {{"server-name", "BARE"}, "sendrel-admin: the host gave no server name for system BARE", ""},
      {{"kerberos", "BARE"},
       "sendrel-admin: cannot tell whether system BARE uses network authentication: ",
       "the host holds no server information for it"},
  };
  for (const Failing& c : cases) ExpectFailure(c);

  // The list too long was refused after one call, with the smallest receiver.
  std::vector<simhost::JobLogEntry> calls;
  // HUGE appears in a single row of the table, so its job log holds the calls of that one command
  // and no others.
  ASSERT_TRUE(host_->ReadJobLog("HUGE", &calls).ok());
  // This has to be an ASSERT, because the next check reads calls[0].
  ASSERT_EQ(calls.size(), 1u);
  // The blank after the number is part of the search, so a longer number such as 3111000 does not
  // match.
  EXPECT_NE(calls[0].ToLine().find("receiver=311100 "), std::string::npos) << calls[0].ToLine();
}

// At release 050100 and below the module answers the network-authentication question without
// asking the host, so its 0 stands even where the host holds no server information.
TEST_F(FailureDiagnosis, AnOlderReleaseAnswersNetworkAuthenticationWithoutServerInformation) {
  // Uses the highest release that still answers by itself; BARE above lacks the same row at 060100
  // and fails.
  AddSystem("BAREOLD", "050100");
  Execute("DELETE FROM server_information WHERE system_id = "
          "(SELECT id FROM systems WHERE name = 'BAREOLD')");
  testsupport::ConsoleResult run = Admin({"kerberos", "BAREOLD"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "0\n");
}

// Each case starts from a freshly seeded database, breaks it with one statement and expects the
// database's own complaint to come through in the failure line. The last part replaces the file as
// a whole.
TEST_F(FailureDiagnosis, ADamagedHostDatabaseIsNamedAsTheReason) {
  const struct {
    const char* damage;
    Failing failing;
  } cases[] = {
      {"DROP TABLE shares",
       {{"shares", "DEMO"}, "sendrel-admin: cannot load the shares of system DEMO: ",
        "refused the call of QSYS/QZLSOLST: simulated host database"}},
      {"DROP TABLE server_information",
       {{"kerberos", "DEMO"},
        "sendrel-admin: cannot tell whether system DEMO uses network authentication: ",
        "no such table: server_information"}},
      {"DROP TABLE server_information",
       {{"server-name", "DEMO"}, "sendrel-admin: cannot get the server name of system DEMO: ",
        "no such table: server_information"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    // A new home for each case keeps the damage apart. Two cases drop server_information, and the
    // second DROP would fail on a database that had already lost the table.
    testsupport::TempHome home;
    { simhost::SimulatedHost seeded(home.path() / "simhost.db"); }
    // The seeding host lived in its own block and is already destroyed here, so the table is
    // dropped with no other connection of this test open on that file.
    simhost::OpenHostDatabase(home.path() / "simhost.db")->Execute(c.damage);
    ExpectFailure(c.failing);
  }

  testsupport::TempHome home;
  // The stream is a temporary that closes at the end of the statement, so all 4096 bytes are in
  // the file before the console starts.
  std::ofstream(home.path() / "simhost.db") << std::string(4096, 'x');
  // The line begins with the command's name and not with "cannot load the shares", unlike the
  // cases above where a table is missing from a readable database.
  ExpectFailure({{"shares", "DEMO"}, "sendrel-admin shares: ", "file is not a database"});
}

TEST_F(FailureDiagnosis, AnswersTheHostGaveArePrintedAsBefore) {
  // NOKERB gets its 0 from the stored value. EXACT stores 1 and must still print 0, so an answer
  // taken from its server information would show up here.
  AddServer("NOKERB", "060100", "PlainSrv", false, "0");
  AddServer("EXACT", "050100", "OldSrv", false, "1");  // asked nothing: 050100 has no Kerberos
  for (const char* system : {"NOKERB", "EXACT"}) {
    testsupport::ConsoleResult run = Admin({"kerberos", system});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(FailureDiagnosis, SystemNameThatIsNoHostNameIsAUsageErrorThatReachesNothing) {
  const struct {
    const char* name;
    const char* reason;
  } names[] = {
      {"a\\b", "the system name 'a\\b' holds a backslash, which no host name can hold"},
      {"..", "the system name '..' is a path step, not a host name"},
      {".", "the system name '.' is a path step, not a host name"},
      {"DEMO/..", "the system name 'DEMO/..' holds the character '/', which no host name can hold"},
      {"\x1b[2J", "the system name '?[2J' holds the character U+001B, which no host name can hold"},
  };
  for (const auto& n : names) {
    // The five commands cover reading, querying and removing, so the name has to be checked in
    // each of them before any work is done.
    for (Args args : {Args{"shares", n.name}, Args{"print-share", n.name, "PRT01", "QUSRSYS"},
                      Args{"server-name", n.name}, Args{"kerberos", n.name},
                      Args{"share", "remove", n.name, "TOOLS"}}) {
      SCOPED_TRACE(Joined(args));
      testsupport::ConsoleResult run = Admin(args);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(run.out, "");
      // The message uses the first argument alone, so "share remove" reports as "sendrel-admin
      // share: ". For the name with the escape character the text shows '?', so the raw control
      // character is not echoed to a terminal.
      EXPECT_TRUE(run.err.starts_with("sendrel-admin " + args[0] + ": " + n.reason + "\nusage: "))
          << run.err;
    }
  }
  // Runs after all the refused commands, because a key left by any one of them would make this
  // listing succeed.
  testsupport::ConsoleResult settings = Admin({"registry", "list", kSettingsKey});
  EXPECT_NE(settings.exitCode, 0) << "a refused name made settings keys:\n" << settings.out;
  std::vector<simhost::JobLogEntry> calls;
  ASSERT_TRUE(host_->ReadJobLog("DEMO", &calls).ok());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
