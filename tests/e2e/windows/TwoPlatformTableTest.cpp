// One table of commands, each run by the Linux console and by sendrel-admin.exe under Wine
// against the same state of one sendrel-hostd, which both reach over the network as the same
// user with the same pinned certificate: standard output, standard error and the exit status
// must be the same, byte for byte. A row that changes the host is run by each console from the
// same seeded state, and the host must hold the same afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "tests/e2e/windows/TwoConsoles.h"
#include "tests/support/ScopedEnvironment.h"

namespace windowse2e {
namespace {

constexpr const char* kConnections =
    "HKCU\\Software\\Orvane\\Quillon Express\\Console\\Connections";
constexpr const char* kScratchKey = "HKCU\\Software\\Orvane\\Two Platform Test";

// Whether a row changes the host (the console's own registry is each console's alone).
enum class Effect { kLeavesHost, kChangesHost };

struct Row {
  std::vector<std::string> args;
  Effect effect = Effect::kLeavesHost;
  std::string input;
};

Row Command(std::vector<std::string> args, std::string input = {}) {
  return {std::move(args), Effect::kLeavesHost, std::move(input)};
}
Row HostChange(std::vector<std::string> args) {
  return {std::move(args), Effect::kChangesHost, {}};
}

// In order: the console's own registry rows build on each other, on each platform alike.
const std::vector<Row> kRows = {
    Command({"help"}),
    Command({"help", "share"}),
    Command({"help", "ui"}),
    Command({"help", "no-such-command"}),
    Command({"no-such-command"}),
    Command({"--user"}),
    Command({"shares", "DEMO"}),
    Command({"shares", "DEMO", "--json"}),
    Command({"shares", "NOSUCH"}),
    Command({"shares", "bad name!"}),
    Command({"share", "show", "DEMO", "PUBLIC"}),
    Command({"share", "show", "DEMO", "PUBLIC", "--json"}),
    Command({"share", "show", "DEMO", "COLOR"}),
    Command({"share", "show", "DEMO", "COLOR", "--json"}),
    Command({"share", "show", "DEMO", "NOSUCH"}),
    HostChange({"share", "change", "DEMO", "PUBLIC", "--description", "Changed on two platforms"}),
    HostChange({"share", "change", "DEMO", "PUBLIC", "--description", "Dateien f\xC3\xBCr alle"}),
    HostChange({"share", "change", "DEMO", "PUBLIC", "--permission", "2", "--max-users", "7",
                "--add-extension", "LOG"}),
    HostChange({"share", "change", "DEMO", "PUBLIC", "--permission", "9"}),
    HostChange({"share", "add", "DEMO", "NEWSHR", "--path", "/public", "--description", "Added"}),
    HostChange({"share", "add", "DEMO", "BADSHR", "--path", "public"}),
    HostChange({"share", "add", "DEMO", "NEWPRT", "--queue", "QUSRSYS/PRT01", "--description",
                "A second printer share"}),
    HostChange({"share", "change", "DEMO", "COLOR", "--text", "Brochures and posters",
                "--print-type", "2"}),
    HostChange({"share", "change", "DEMO", "COLOR", "--pick-printer-file", "PRTLIB/NOSUCH"}),
    HostChange({"share", "remove", "DEMO", "SCRATCH"}),
    HostChange({"share", "remove", "DEMO", "PRINTER1"}),
    HostChange({"share", "remove", "DEMO", "NOSUCH"}),
    // MIDDLE: release 050100, German EBCDIC (CCSID 273), session identifiers at the edges.
    Command({"shares", "MIDDLE"}),
    Command({"share", "show", "MIDDLE", "ARCHIVE", "--json"}),
    HostChange({"share", "change", "MIDDLE", "ARCHIVE", "--description",
                "Ablage f\xC3\xBCr Entw\xC3\xBCrfe und \xC3\x84nderungen"}),
    Command({"sessions", "MIDDLE", "--json"}),
    HostChange({"sessions", "end", "MIDDLE", "-42", "4294967296", "-1234567890123456789"}),
    // LEGACY: release 040300, below the text conversion and the printer file.
    Command({"shares", "LEGACY", "--json"}),
    Command({"share", "show", "LEGACY", "PUBLIC", "--json"}),
    HostChange({"share", "change", "LEGACY", "PUBLIC", "--text-conversion", "1"}),
    HostChange({"share", "change", "LEGACY", "PUBLIC", "--description", "Fichiers pour tous"}),
    Command({"printer-files", "LEGACY"}),
    Command({"server-name", "LEGACY"}),
    // Signing on as another user for one run.
    Command({"--user", kUser, "shares", "DEMO"}),
    Command({"--user", "NOBODY", "shares", "DEMO"}),
    Command({"print-share", "DEMO", "PRT01", "QUSRSYS"}),
    Command({"print-share", "DEMO", "NOSUCH", "QGPL"}),
    Command({"printer-files", "DEMO", "--library", "PRTLIB"}),
    Command({"printer-files", "DEMO", "--json"}),
    Command({"printer-files", "DEMO", "--library", "NOSUCHLIB"}),
    Command({"sessions", "DEMO"}),
    Command({"sessions", "DEMO", "--json"}),
    HostChange({"sessions", "end", "DEMO", "1582632962"}),
    HostChange({"sessions", "end", "DEMO", "1582632961", "1582632963"}),
    HostChange({"sessions", "end", "DEMO", "999999"}),
    Command({"server-name", "DEMO"}),
    Command({"kerberos", "DEMO"}),
    Command({"address", "ip4", "192.0.2.1"}),
    Command({"address", "ip6", "2001:db8::1a2b"}),
    Command({"address", "ip6", "2001:db8:::1"}),
    Command({"address", "mask", "255.255.0.0"}),
    Command({"address", "range", "10.0.0.9", "10.0.0.1"}),
    Command({"address", "--batch"},
            "ip4 10.1.2.3\nsubnet 10.1.0.0\nfits 255.255.0.0 10.1.0.0\nbogus 1\n"),
    Command({"registry", "list", kConnections}),
    Command({"registry", "get", std::string(kConnections) + "\\DEMO", "User", "--type"}),
    // Set in name order: Wine keeps a key's values sorted by name, where Windows and our
    // registry keep them in the order they were made, and a list shows that order.
    Command({"registry", "set", kScratchKey, "Bytes", "--binary", "00ff10"}),
    Command({"registry", "set", kScratchKey, "Count", "--dword", "42"}),
    Command({"registry", "set", kScratchKey, "Names", "--multi", "one", "tw\xC3\xB6"}),
    Command({"registry", "get", kScratchKey, "Count", "--type"}),
    Command({"registry", "get", kScratchKey, "Names"}),
    Command({"registry", "list", kScratchKey}),
    Command({"registry", "delete", kScratchKey, "Count"}),
    Command({"registry", "get", kScratchKey, "Count"}),
    Command({"registry", "delete", kScratchKey}),
    Command({"registry", "list", kScratchKey}),
    Command({"connection", "show", "DEMO"}),
    Command({"connection", "show"}),
    Command({"connection", "set", "DEMO", "no-port-here"}),
    Command({"connection", "forget-certificate"}),
};

// What a row printed, without the time the sessions table says it was read at: two runs may
// lie a minute apart. (Both platforms write it in the same form, 12/24/2026 7:32 AM in
// English; the locale functions' own tests hold ours to that.)
std::string Comparable(const std::string& text) {
  std::string comparable = text;
  const std::string asOf = " as of ";
  for (auto at = comparable.find(asOf); at != std::string::npos; at = comparable.find(asOf, at)) {
    at += asOf.size();
    comparable.replace(at, comparable.find('\n', at) - at, "<time read>");
  }
  return comparable;
}

// The Linux console's output without the lines that list the commands only it has: the
// simulated host's controls (the help listing alone has such lines).
std::string WithoutLinuxOnlyCommands(const std::string& text) {
  std::string kept;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line(text.data() + start, end - start);
    if (!line.starts_with("  sim ")) kept += line;
    start = end;
  }
  return kept;
}

std::string Words(const std::vector<std::string>& args) {
  std::string words;
  for (const std::string& arg : args) words += (words.empty() ? "" : " ") + arg;
  return words;
}

using TwoPlatforms = TwoConsoles;

TEST_F(TwoPlatforms, EveryCommandAnswersAlikeOnLinuxAndWindows) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(Words(row.args));
    const testsupport::ConsoleResult onLinux = Linux(row.args, row.input);
    std::string linuxHost;
    if (row.effect == Effect::kChangesHost) {
      linuxHost = HostState();
      ASSERT_NO_FATAL_FAILURE(SeedHost());
    }
    const testsupport::ConsoleResult onWindows = Windows(row.args, row.input);
    EXPECT_EQ(onWindows.exitCode, onLinux.exitCode) << onWindows.err;
    EXPECT_EQ(Comparable(onWindows.out), Comparable(WithoutLinuxOnlyCommands(onLinux.out)));
    EXPECT_EQ(onWindows.err, onLinux.err);
    if (row.effect == Effect::kChangesHost) {
      EXPECT_EQ(HostState(), linuxHost);
      ASSERT_NO_FATAL_FAILURE(SeedHost());
    }
  }
}

// What the Windows console changes, the host holds: the table does not pass by two consoles
// that both did nothing.
TEST_F(TwoPlatforms, TheWindowsConsoleChangesTheHost) {
  auto removed = Windows({"share", "remove", "DEMO", "SCRATCH"});
  ASSERT_EQ(removed.exitCode, 0) << removed.err;
  auto changed = Windows({"share", "change", "DEMO", "PUBLIC", "--description", "Seen from Wine"});
  ASSERT_EQ(changed.exitCode, 0) << changed.err;
  auto ended = Windows({"sessions", "end", "DEMO", "1582632962"});
  ASSERT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_THAT(Linux({"shares", "DEMO", "--json"}).out, testing::Not(testing::HasSubstr("SCRATCH")));
  EXPECT_THAT(Linux({"share", "show", "DEMO", "PUBLIC", "--json"}).out,
              testing::HasSubstr("Seen from Wine"));
  EXPECT_THAT(Linux({"sessions", "DEMO", "--json"}).out,
              testing::Not(testing::HasSubstr("1582632962")));
}

// BRUNO's session on DEMO ends elsewhere the moment ALICE's ends, so ending it next finds
// nothing and the host says why in a box: a fault the host itself never makes.
void BrunoLeavesWithAlice() {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(simhost::SimulatedHost().databaseFile().c_str(), &database), SQLITE_OK);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> owned(database, &sqlite3_close);
  char* message = nullptr;
  ASSERT_EQ(sqlite3_exec(database,
                         "CREATE TRIGGER IF NOT EXISTS bruno_leaves AFTER DELETE ON sessions "
                         "WHEN old.user_name = 'ALICE' "
                         "BEGIN DELETE FROM sessions WHERE user_name = 'BRUNO'; END;",
                         nullptr, nullptr, &message),
            SQLITE_OK)
      << (message ? message : "");
}

// A refused end gives the host's reason alike on both consoles: the Windows console reads
// the dialog's boxes through its own presenter.
TEST_F(TwoPlatforms, ARefusedEndGivesTheHostsReasonAlike) {
  const std::vector<std::string> args{"sessions", "end", "DEMO", "1582632961", "1582632962"};
  ASSERT_NO_FATAL_FAILURE(BrunoLeavesWithAlice());
  const testsupport::ConsoleResult onLinux = Linux(args);
  ASSERT_NO_FATAL_FAILURE(SeedHost());
  ASSERT_NO_FATAL_FAILURE(BrunoLeavesWithAlice());
  const testsupport::ConsoleResult onWindows = Windows(args);
  EXPECT_EQ(onLinux.exitCode, 1) << onLinux.err;
  EXPECT_THAT(onLinux.err, testing::HasSubstr("session 1582632962 of system DEMO was not ended: "));
  EXPECT_THAT(onLinux.err, testing::HasSubstr("not found"));
  EXPECT_EQ(onWindows.exitCode, onLinux.exitCode) << onWindows.err;
  EXPECT_EQ(onWindows.err, onLinux.err);
}

// Without SENDREL_PASSWORD and with no terminal at standard input, neither console asks for a
// password: both say alike where one comes from.
TEST_F(TwoPlatforms, WithoutAPasswordOrATerminalBothSayWhereOneComesFrom) {
  testsupport::ScopedEnvironment noPassword("SENDREL_PASSWORD", nullptr);
  const testsupport::ConsoleResult onLinux = Linux({"shares", "DEMO"});
  const testsupport::ConsoleResult onWindows = Windows({"shares", "DEMO"});
  EXPECT_EQ(onLinux.exitCode, 1);
  EXPECT_THAT(onLinux.err, testing::HasSubstr("set SENDREL_PASSWORD"));
  EXPECT_EQ(onWindows.exitCode, onLinux.exitCode);
  EXPECT_EQ(onWindows.err, onLinux.err);
}

// A password beyond ASCII reaches the host as typed: the Windows console reads the wide
// environment, not the ANSI one.
TEST_F(TwoPlatforms, APasswordBeyondAsciiSignsOnFromBothConsoles) {
  const std::string password = "p\u00E4ssw\u00F6rt \u20AC";
  auto added = Linux({"sim", "add-user", "DEMO", "ZOE"}, password + "\n");
  ASSERT_EQ(added.exitCode, 0) << added.err;
  testsupport::ScopedEnvironment typed("SENDREL_PASSWORD", password.c_str());
  for (auto run : {&Linux, &Windows}) {
    auto set = run({"connection", "set", "DEMO", hostd_->Address(), "--user", "ZOE"}, {});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    auto shares = run({"shares", "DEMO"}, {});
    EXPECT_EQ(shares.exitCode, 0) << shares.err;
  }
}

// Without an embedded host, a system the registry names no address for is reached nowhere.
TEST_F(TwoPlatforms, TheWindowsConsoleReachesNoSystemWithoutAnAddress) {
  const testsupport::ConsoleResult shares = Windows({"shares", "OTHER"});
  EXPECT_EQ(shares.exitCode, 1);
  EXPECT_THAT(shares.err,
              testing::HasSubstr("The system OTHER cannot be reached: no address is set up"));
  EXPECT_EQ(Windows({"connection", "show", "OTHER"}).out,
            "OTHER has no connection settings: no host serves it until its address is set\n");
}

}  // namespace
}  // namespace windowse2e
