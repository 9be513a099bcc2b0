// "sendrel-admin sessions": the real console binary over the simulated host in the test's
// home. The console learns the sessions by its own program call and shows them in the module's
// sessions dialog; what it prints is what the dialog showed, and ending goes through the
// dialog's end command to the host.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "tests/e2e/shares/FlatJson.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/HostSetup.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

namespace {

// Seeded sessions of MIDDLE by user: DORA and EMIL end in 1 and 2 after 0x5E551000; the
// others carry the identifiers at the edges.
constexpr const char* kDora = "1582632961";
// The identifiers are kept as text, since they serve as command arguments and are compared with
// words of the printed table.
constexpr const char* kEmil = "1582632962";
// 2^32, the first value beyond 32 bits.
constexpr const char* kGreta = "4294967296";
constexpr const char* kHugo = "-42";
// Larger than 2^53, beyond which a double no longer holds every whole number; this matters for
// JSON.
constexpr const char* kIris = "1234567890123456789";
constexpr const char* kJonas = "-1234567890123456789";

// Keeps the simulated host in this process beside the console's child processes. Admin() runs one
// command, and HostUsers() asks the host itself who is left, so a test can hold the console's
// output against the host's state. Both sides meet in the host's database: what a command ends is
// gone for HostUsers(), and what a test adds or rigs through host_ or OnHostDatabase() must be in
// place before the command that is to see it.
class SessionsCommandTest : public testing::Test {
 protected:
  SessionsCommandTest() : host_(std::make_unique<simhost::SimulatedHost>()) {}

  testsupport::ConsoleResult Admin(const std::vector<std::string>& args) {
    return testsupport::RunProgram(SENDREL_ADMIN, args);
  }

  std::vector<std::string> HostUsers(const std::string& system) {
    std::vector<simhost::Session> sessions;
    EXPECT_TRUE(host_->ReadSessions(system, &sessions).ok());
    // Users keep the order in which the host returns them, and the tests compare that order too.
    std::vector<std::string> users;
    for (const auto& session : sessions) users.push_back(session.user);
    return users;
  }

  // Runs SQL on the host's database, for faults the host itself never makes.
  void OnHostDatabase(const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(host_->databaseFile().c_str(), &database), SQLITE_OK);
    // Closes this second connection also when the assertion below returns early.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> owned(database, &sqlite3_close);
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
  }

  // Declared before host_, which is made without a path and finds its database in this home.
  testsupport::TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
};

// A newline ends a line rather than separating two: "a\nb\n" gives two lines, not a third empty
// one. Empty lines in between are kept, and so is a last line without a newline.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The words of a table line, split at runs of blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    // A word ends only at two blanks in a row, so a heading such as "Workstation address" stays
    // one word. Columns must therefore be at least two blanks apart.
    std::size_t end = line.find("  ", start);
    if (end == std::string::npos) end = line.size();
    // A single blank at the end of the line is not found above and stays in the last word until
    // the loop below takes it off: "DORA " becomes "DORA".
    std::string word = line.substr(start, end - start);
    while (!word.empty() && word.back() == ' ') word.pop_back();
    words.push_back(word);
    // The next round skips the whole gap, however wide; if nothing but blanks is left, the loop
    // ends.
    at = end;
  }
  return words;
}

// The rows of the table the list printed, as their words.
std::vector<std::vector<std::string>> TableRows(const std::string& out) {
  std::vector<std::string> lines = Lines(out);
  std::vector<std::vector<std::string>> rows;
  // Rows begin at index 2, after the title line and the column headings. Output of two lines or
  // fewer gives no rows.
  for (std::size_t i = 2; i < lines.size(); ++i) rows.push_back(Words(lines[i]));
  return rows;
}

TEST_F(SessionsCommandTest, ListsTheHeaderAndTheRowsTheDialogShows) {
  testsupport::ConsoleResult run = Admin({"sessions", "MIDDLE"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::vector<std::string> lines = Lines(run.out);
  // Fatal, because lines[0] and lines[1] are read next.
  ASSERT_GE(lines.size(), 2u) << run.out;
  // Only the start is compared; what follows "as of" depends on when the list was made.
  EXPECT_TRUE(lines[0].starts_with("Sessions of MIDDLE as of ")) << lines[0];
  EXPECT_EQ(Words(lines[1]),
            (std::vector<std::string>{"User", "Workstation", "Workstation address", "Session ID"}));
  std::vector<std::vector<std::string>> expected = {
      {"DORA", "PC-DORA", "192.0.2.41", kDora},
      {"EMIL", "PC-EMIL", "192.0.2.42", kEmil},
      {"GRETA", "WS-GRETA", "192.0.2.77", kGreta},
      {"HUGO", "PC-HUGO", "2001:db8:0:4::77", kHugo},
      {"IRIS", "LAB-IRIS", "2001:db8:0:1::9", kIris},
      {"JONAS", "PC-JONAS", "198.51.100.23", kJonas},
  };
  EXPECT_EQ(TableRows(run.out), expected);
}

TEST_F(SessionsCommandTest, EndingTwoSessionsRemovesThemFromTheHostAndTheNextList) {
  // The first and the fifth row are chosen, so ending one must not shift the other choice onto a
  // neighbour.
  testsupport::ConsoleResult end = Admin({"sessions", "end", "MIDDLE", kDora, kIris});
  EXPECT_EQ(end.exitCode, 0) << end.err;
  EXPECT_EQ(end.out, "");
  EXPECT_EQ(end.err, "");
  EXPECT_EQ(HostUsers("MIDDLE"), (std::vector<std::string>{"EMIL", "GRETA", "HUGO", "JONAS"}));

  // A new process reads the list afresh, so the rows come from the host and not from what the
  // ending command remembered.
  testsupport::ConsoleResult list = Admin({"sessions", "MIDDLE"});
  ASSERT_EQ(list.exitCode, 0) << list.err;
  std::vector<std::string> users;
  // A blank line gives a row without words, which has no element 0 to read.
  for (const auto& row : TableRows(list.out)) users.push_back(row.empty() ? "" : row[0]);
  EXPECT_EQ(users, (std::vector<std::string>{"EMIL", "GRETA", "HUGO", "JONAS"}));
}

TEST_F(SessionsCommandTest, AnIdentifierNoRowHasIsAUsageErrorAndNothingIsEnded) {
  const std::vector<std::string> before = HostUsers("MIDDLE");
  // DORA's identifier is good and comes first; the other is GRETA's plus one. That DORA is still
  // there afterwards shows that all identifiers are checked before any session is ended.
  testsupport::ConsoleResult run = Admin({"sessions", "end", "MIDDLE", kDora, "4294967297"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("system MIDDLE shows no session 4294967297; nothing was ended"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("usage: "), std::string::npos) << run.err;
  EXPECT_EQ(HostUsers("MIDDLE"), before);
}

TEST_F(SessionsCommandTest, ARefusedEndExits1WithTheHostsReasonAndTheOthersEnd) {
  // EMIL's session ends elsewhere the moment DORA's ends, so ending it next finds nothing.
  OnHostDatabase(
      "CREATE TRIGGER emil_leaves AFTER DELETE ON sessions WHEN old.user_name = 'DORA' "
      "BEGIN DELETE FROM sessions WHERE user_name = 'EMIL'; END;");
  // EMIL is still there when the identifiers are checked, so the command starts. Ending DORA fires
  // the trigger, ending EMIL then fails, and GRETA must be ended all the same.
  testsupport::ConsoleResult run = Admin({"sessions", "end", "MIDDLE", kDora, kEmil, kGreta});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(std::string("sendrel-admin: session ") + kEmil +
                         " of system MIDDLE was not ended: "),
            std::string::npos)
      << run.err;
  // The host's own wording: 5E551002 is EMIL's 1582632962 in hexadecimal, filled up to 16 digits.
  EXPECT_NE(run.err.find("000000005E551002 not found"), std::string::npos) << run.err;
  // Sessions that were ended are not mentioned among the errors.
  EXPECT_EQ(run.err.find(std::string("session ") + kDora), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(std::string("session ") + kGreta), std::string::npos) << run.err;
  EXPECT_EQ(HostUsers("MIDDLE"), (std::vector<std::string>{"HUGO", "IRIS", "JONAS"}));
}

TEST_F(SessionsCommandTest, JsonGivesIdentifiersBeyondWhatANumberHoldsAsStrings) {
  testsupport::ConsoleResult run = Admin({"sessions", "MIDDLE", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<flatjson::Object> rows = flatjson::ParseArray(run.out);
  ASSERT_EQ(rows.size(), 6u);
  const flatjson::Object& greta = rows[2];
  EXPECT_EQ(greta.at("sessionId"), flatjson::Value(4294967296LL));
  EXPECT_EQ(greta.at("user"), flatjson::Value(std::string("GRETA")));
  EXPECT_EQ(greta.at("workstation"), flatjson::Value(std::string("WS-GRETA")));
  EXPECT_EQ(greta.at("workstationAddress"), flatjson::Value(std::string("192.0.2.77")));
  // Open files and the start time are not columns of the table; JSON gives them in addition.
  EXPECT_EQ(greta.at("openFiles"), flatjson::Value(1LL));
  EXPECT_EQ(greta.at("started"), flatjson::Value(std::string("2026-11-30 10:00:00")));
  EXPECT_EQ(rows[3].at("sessionId"), flatjson::Value(-42LL));
  EXPECT_EQ(rows[3].at("workstationAddress"), flatjson::Value(std::string("2001:db8:0:4::77")));
  // 1234567890123456789 lies beyond 2^53, 9007199254740992, so a reader that keeps numbers as
  // doubles would round it and name another session. As a string it stays exact, while 4294967296
  // and -42 above are plain numbers.
  EXPECT_EQ(rows[4].at("sessionId"), flatjson::Value(std::string(kIris)));
  EXPECT_EQ(rows[5].at("sessionId"), flatjson::Value(std::string(kJonas)));
}

// Under right-to-left display the dialog shows numbers and addresses between left-to-right
// marks; the console still finds rows by their identifier, and JSON carries the plain texts.
TEST_F(SessionsCommandTest, RightToLeftDisplayKeepsIdentifiersAndJsonPlain) {
  // 1256 is the Arabic Windows code page. It stays set to the end of the test, so every command
  // below runs under it, as it does under the display value set next.
  testsupport::ScopedEnvironment codePage("SENDREL_ANSI_CODE_PAGE", "1256");
  testsupport::ConsoleResult set =
      Admin({"registry", "set", "HKCU\\Software\\Orvane\\Quillon Express\\Console\\Display",
             "Right to left", "--dword", "1"});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  testsupport::ConsoleResult table = Admin({"sessions", "MIDDLE"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  // U+200E is the left-to-right mark; the pair around -42 keeps the minus sign in front of its
  // digits.
  EXPECT_NE(table.out.find("\u200e-42\u200e"), std::string::npos) << table.out;

  testsupport::ConsoleResult json = Admin({"sessions", "MIDDLE", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  // Searches the whole output, so a mark in any field would be found.
  EXPECT_EQ(json.out.find("\u200e"), std::string::npos) << json.out;
  std::vector<flatjson::Object> rows = flatjson::ParseArray(json.out);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3].at("sessionId"), flatjson::Value(-42LL));
  EXPECT_EQ(rows[3].at("workstationAddress"), flatjson::Value(std::string("2001:db8:0:4::77")));

  // The argument is the bare -42 while the row shown has marks around it, so they must not count
  // in the match. It also begins with a dash and must still be taken as an identifier, not as an
  // option.
  testsupport::ConsoleResult end = Admin({"sessions", "end", "MIDDLE", kHugo});
  EXPECT_EQ(end.exitCode, 0) << end.err;
  EXPECT_EQ(HostUsers("MIDDLE"), (std::vector<std::string>{"DORA", "EMIL", "GRETA", "IRIS", "JONAS"}));
}

TEST_F(SessionsCommandTest, AListLongerThanTheFirstReceiverComesWhole) {
  testsupport::AddSystem(*host_, "BUSY", "060100");
  ASSERT_TRUE(host_->Populate("BUSY", {.sessions = 150}).ok());
  testsupport::ConsoleResult run = Admin({"sessions", "BUSY", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<flatjson::Object> rows = flatjson::ParseArray(run.out);
  ASSERT_EQ(rows.size(), 150u);
  // First and last user together with the count show that the list is neither cut short nor holds
  // entries of the first call twice.
  EXPECT_EQ(rows.front().at("user"), flatjson::Value(std::string("GU0000001")));
  EXPECT_EQ(rows.back().at("user"), flatjson::Value(std::string("GU0000150")));
}

TEST_F(SessionsCommandTest, AServerWithoutSessionsShowsTheHeaderAndNoRows) {
  testsupport::AddSystem(*host_, "QUIET", "050100");
  testsupport::ConsoleResult run = Admin({"sessions", "QUIET"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  // The title and one line of notice: the column headings are left out when there are no rows.
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_TRUE(lines[0].starts_with("Sessions of QUIET as of ")) << lines[0];
  EXPECT_EQ(lines[1], "  no sessions");
  testsupport::ConsoleResult json = Admin({"sessions", "QUIET", "--json"});
  // JSON output stays a valid, empty array, without the notice.
  EXPECT_EQ(json.out, "[]\n");
}

TEST_F(SessionsCommandTest, UsageErrorsAndUnknownSystems) {
  // A malformed command gives 2, while a well-formed one for an unknown system gives 1.
  // 9223372036854775808 is 2^63, one more than a signed 64-bit identifier can hold.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* says;
  } cases[] = {
      {{"sessions"}, 2, "a system name is needed"},
      {{"sessions", "DEMO", "--all"}, 2, "unexpected argument '--all'"},
      {{"sessions", "end", "DEMO"}, 2, "end needs SYSTEM and at least one ID"},
      {{"sessions", "end", "DEMO", "12x"}, 2, "'12x' is no session identifier"},
      {{"sessions", "end", "DEMO", "9223372036854775808"}, 2, "is no session identifier"},
      {{"sessions", "NOSYS"}, 1, "cannot list the sessions of system NOSYS"},
  };
  // Compared again after the loop, to show that the refused end commands left the host's sessions
  // alone.
  const std::vector<std::string> before = HostUsers("DEMO");
  for (const Case& c : cases) {
    // The first case has a single argument, so there is no args[1] to name it by.
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
    testsupport::ConsoleResult run = Admin(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(HostUsers("DEMO"), before);
}

}  // namespace
