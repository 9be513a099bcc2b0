// "sendrel-admin sim ...": the real console binary run as a child process against the
// simulated host in a temporary home, checked by its output, its exit status and the state
// the host keeps afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/simhost/QzlsolstRequest.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/TempHome.h"

namespace {

using ConsoleRun = testsupport::ConsoleResult;

// Gives each test its own home. A SimulatedHost made without arguments in the test sees the same
// stored state as the console, so tests can change the host through one and check it through the
// other. Each Sim call is a new process, so whatever a later call sees must have been stored by an
// earlier one.
class SimCommandTest : public testing::Test {
 protected:
  // Runs "sendrel-admin sim ARGS..." with the test's home and nothing on standard input.
  ConsoleRun Sim(std::vector<std::string> args) {
    args.insert(args.begin(), "sim");
    return testsupport::RunProgram(SENDREL_ADMIN, args);
  }

  testsupport::TempHome home_;
};

TEST_F(SimCommandTest, SystemsListsTheSeededSystemsWithTheirReleases) {
  // No setup comes first: a fresh home already has these three systems. They are not in
  // alphabetical order, and systems added later follow them.
  ConsoleRun run = Sim({"systems"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "DEMO 060100\nMIDDLE 050100\nLEGACY 040300\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(SimCommandTest, AddedAndPopulatedSystemsAreThereForTheNextProcess) {
  // The name is given as "lab" and listed as LAB, so system names are stored in upper case.
  EXPECT_EQ(Sim({"add-system", "lab", "--release", "050300", "--ccsid", "273"}).exitCode, 0);
  ConsoleRun populate = Sim({"populate", "LAB", "--file-shares", "1000", "--print-shares", "20",
                             "--sessions", "30", "--printer-files", "300"});
  EXPECT_EQ(populate.exitCode, 0) << populate.err;
  EXPECT_EQ(Sim({"systems"}).out, "DEMO 060100\nMIDDLE 050100\nLEGACY 040300\nLAB 050300\n");

  // Reads the state in the test's own process. File and print shares are in one list, hence 1000 +
  // 20 = 1020. The exact counts also show that a newly added system starts with no shares,
  // sessions or printer files of its own.
  simhost::SimulatedHost host;
  simhost::SystemInfo lab;
  ASSERT_TRUE(host.FindSystem("LAB", &lab).ok());
  EXPECT_EQ(lab.ccsid, 273);
  std::vector<simhost::ShareRecord> shares;
  ASSERT_TRUE(host.ReadShares("LAB", &shares).ok());
  EXPECT_EQ(shares.size(), 1020u);
  std::vector<simhost::Session> sessions;
  ASSERT_TRUE(host.ReadSessions("LAB", &sessions).ok());
  EXPECT_EQ(sessions.size(), 30u);
  std::vector<simhost::PrinterFile> printerFiles;
  ASSERT_TRUE(host.ReadPrinterFiles("LAB", &printerFiles).ok());
  EXPECT_EQ(printerFiles.size(), 300u);
}

// The host knows the UTF-16 CCSIDs, but no request could be encoded for such a system.
TEST_F(SimCommandTest, AddSystemRefusesACcsidRequestsCannotBeEncodedInNamingThoseItTakes) {
  for (const char* ccsid : {"1200", "13488"}) {
    SCOPED_TRACE(ccsid);
    ConsoleRun run = Sim({"add-system", "WIDE", "--release", "060100", "--ccsid", ccsid});
    EXPECT_EQ(run.exitCode, 1);
    // The whole message is compared, list included, so a change to the set of CCSIDs that requests
    // can be encoded in has to be made here too.
    EXPECT_EQ(run.err, std::string("sendrel-admin sim: system WIDE: CCSID ") + ccsid +
                           " is not one the program-call component can encode requests in; use one "
                           "of 37, 273, 277, 278, 280, 284, 285, 297, 500, 871, 1047, 1140, 1141, "
                           "1142, 1143, 1144, 1145, 1146, 1147, 1148, 1149\n");
  }
  // Neither attempt may leave WIDE behind. The add that follows uses 1148, a CCSID from the
  // printed list, to show that the list holds what is really accepted.
  EXPECT_EQ(Sim({"systems"}).out, "DEMO 060100\nMIDDLE 050100\nLEGACY 040300\n");
  EXPECT_EQ(Sim({"add-system", "EBCDIC", "--release", "060100", "--ccsid", "1148"}).exitCode, 0);
}

TEST_F(SimCommandTest, ResetBringsBackTheSeededState) {
  // Stops the test if LAB was not added, because reset would then have nothing to undo and the
  // last check would pass for no reason.
  ASSERT_EQ(Sim({"add-system", "LAB", "--release", "050300"}).exitCode, 0);
  EXPECT_EQ(Sim({"reset"}).exitCode, 0);
  EXPECT_EQ(Sim({"systems"}).out, "DEMO 060100\nMIDDLE 050100\nLEGACY 040300\n");
}

TEST_F(SimCommandTest, LogShowsTheCallsTheSystemServedOldestFirst) {
  {
    // The inner block ends the test's own host and transport before the console process reads the
    // log they wrote.
    simhost::SimulatedHost host;
    simhost::InProcessTransport transport(host);
    // Sends one plain call, one with another format and a smaller receiver, and one with too few
    // parameters. The results are not looked at here, since the log is what the test is about.
    transport.Call(hostbytes::ListCall().Build());
    transport.Call(hostbytes::ListCall().Format("ZLSL0201").Qualifier("*ALL").ReceiverLength(748).Build());
    transport.Call(hostbytes::ListCall().Parameters(6).Build());
  }
  ConsoleRun run = Sim({"log", "DEMO"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The failed call has a shorter line: with six parameters it is refused with CPF3C90, and
  // format, qualifier and totals are left out. Its receiver length is still logged.
  EXPECT_EQ(run.out,
            "QSYS/QZLSOLST parameters=8 receiver=59400 format=ZLSL0100 qualifier=*ALL total=16 "
            "returned=16 outcome=completed\n"
            "QSYS/QZLSOLST parameters=8 receiver=748 format=ZLSL0201 qualifier=*ALL total=1 "
            "returned=1 outcome=completed\n"
            "QSYS/QZLSOLST parameters=6 receiver=59400 outcome=failed message=CPF3C90\n");
  // Logs are kept per system, so calls served by DEMO must not show up under MIDDLE.
  EXPECT_EQ(Sim({"log", "MIDDLE"}).out, "");
}

TEST_F(SimCommandTest, ServerAndFileServerSwitchesChangeTheServerInformation) {
  // Two separate commands write to the same server information. Reading all four fields after the
  // second one shows that stopping the file server did not reset the three settings made by the
  // first.
  EXPECT_EQ(Sim({"server", "DEMO", "--server-name", "OTHERSRV", "--reached-by-system-name", "1",
                 "--network-authentication", "2"}).exitCode, 0);
  EXPECT_EQ(Sim({"file-server", "DEMO", "stop"}).exitCode, 0);
  simhost::SimulatedHost host;
  simhost::ServerInformation information;
  ASSERT_TRUE(host.ReadServerInformation("DEMO", &information).ok());
  EXPECT_EQ(information.serverName, "OTHERSRV");
  EXPECT_TRUE(information.reachedBySystemName);
  EXPECT_EQ(information.networkAuthentication, "2");
  EXPECT_FALSE(information.fileServerRunning);
}

struct FailureCase {
  std::vector<std::string> args;
  int exitCode;
  const char* inError;  // what the first line of standard error names
};

TEST_F(SimCommandTest, FailuresNameTheSystemAndUsageErrorsExitWith2) {
  // Exit status 1 stands for a request that was understood but refused, 2 for a command line that
  // cannot be read. The session counts show the border: "some" is no number and gives 2, while
  // 1000001 is one and is refused with 1. A release of "12" is likewise refused with 1, but a
  // missing release gives 2.
  const FailureCase cases[] = {
      {{"add-system", "DEMO", "--release", "060100"}, 1, "DEMO"},
      {{"add-system", "BAD", "--release", "12"}, 1, "BAD"},
      {{"populate", "NOSUCH", "--file-shares", "1"}, 1, "NOSUCH"},
      {{"log", "NOSUCH"}, 1, "NOSUCH"},
      {{"server", "NOSUCH", "--server-name", "X"}, 1, "NOSUCH"},
      {{"add-directory", "DEMO", "relative/path"}, 1, "DEMO"},
      {{}, 2, "usage: sendrel-admin sim systems"},
      {{"frobnicate"}, 2, "unknown subcommand 'frobnicate'"},
      {{"add-system", "LAB"}, 2, "add-system"},
      {{"add-system", "LAB", "--release"}, 2, "option"},
      {{"populate", "DEMO", "--file-shares", "many"}, 2, "populate"},
      {{"populate", "DEMO", "--print-shares", "-3"}, 2, "populate"},
      {{"populate", "DEMO", "--sessions", "some"}, 2, "populate"},
      {{"populate", "DEMO", "--sessions", "1000001"}, 1, "DEMO"},
      {{"populate", "DEMO", "--printer-files", "some"}, 2, "populate"},
      {{"file-server", "DEMO", "pause"}, 2, "start or stop"},
      {{"systems", "extra"}, 2, "usage:"},
  };
  for (const FailureCase& c : cases) {
    ConsoleRun run = Sim(c.args);
    // Joins the arguments to name the failing case in the messages; for the case without arguments
    // it stays empty.
    std::string words;
    for (const auto& arg : c.args) words += arg + ' ';
    EXPECT_EQ(run.exitCode, c.exitCode) << words << run.err;
    // If there is no line end, find returns npos and substr takes the whole text, so a one-line
    // message without one is still checked.
    std::string firstLine = run.err.substr(0, run.err.find('\n'));
    EXPECT_NE(firstLine.find(c.inError), std::string::npos) << words << ": " << run.err;
    EXPECT_EQ(run.out, "") << words;
  }
  // Nothing of the refused requests stuck.
  EXPECT_EQ(Sim({"systems"}).out, "DEMO 060100\nMIDDLE 050100\nLEGACY 040300\n");
}

}  // namespace

namespace {

// The password comes from standard input only: the first line, without its line end.
TEST_F(SimCommandTest, AddUserTakesThePasswordFromStandardInput) {
  // The first case shows what is cut off: "pass word\r\nnot this line\n" gives the password "pass
  // word", with the blank inside kept and the carriage return dropped. Empty input is a failure
  // with status 1, while a missing user name is a usage error with 2.
  struct {
    std::vector<std::string> args;
    std::string input;
    int exitCode;
    const char* error;  // part of standard error
  } cases[] = {
      {{"sim", "add-user", "demo", "bob"}, "pass word\r\nnot this line\n", 0, ""},
      {{"sim", "add-user", "DEMO", "alice"}, "", 1, "from standard input, which held none"},
      {{"sim", "add-user", "NOSUCH", "bob"}, "pw\n", 1, "system NOSUCH does not exist"},
      {{"sim", "add-user", "DEMO", "12345"}, "pw\n", 1, "user profile '12345' is not valid"},
      {{"sim", "add-user", "DEMO"}, "pw\n", 2, "add-user needs SYSTEM and USER"},
  };
  for (const auto& c : cases) {
    // Runs the program directly because the fixture's Sim passes no input, which is why the cases
    // carry "sim" themselves.
    ConsoleRun run = testsupport::RunProgram(SENDREL_ADMIN, c.args, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
  simhost::SimulatedHost host;
  std::vector<std::string> systems;
  // System and user were given as "demo" and "bob", and signing on as BOB finds DEMO, so both were
  // stored in upper case.
  ASSERT_TRUE(host.SignOn("BOB", "pass word", &systems).ok());
  EXPECT_EQ(systems, std::vector<std::string>{"DEMO"});
  // The sign-on call succeeds even for a user that was not stored; the empty list is what says so.
  // The vector still held DEMO from the sign-on before, so this also shows that the call replaces
  // its contents.
  ASSERT_TRUE(host.SignOn("ALICE", "", &systems).ok());
  EXPECT_TRUE(systems.empty());
}

}  // namespace
