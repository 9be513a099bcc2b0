// "sendrel-admin share show|add|change" for file shares: the real console binary fills in the
// module's file share and text conversion pages over a simulated host in the test's home. What
// the pages refuse prints as a warning and leaves the host as it was; what they take is on the
// host and in the share list at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "tests/e2e/shares/FlatJson.h"
#include "tests/e2e/shares/ShareCommandFixture.h"

namespace {

using flatjson::Strings;
using flatjson::Value;

using ShareCommandTest = ShareCommandFixture;

TEST_F(ShareCommandTest, AddShowChangeAndShowAgain) {
  // The directory has to exist first, because the host refuses an add whose path it does not know.
  ASSERT_TRUE(host_->AddDirectory("DEMO", "/data/new").ok());
  testsupport::ConsoleResult added =
      Share({"add", "DEMO", "newshr ", "--path", "/data/new", "--description", "New one",
             "--permission", "2", "--max-users", "7", "--text-conversion", "2", "--ccsid", "850",
             "--extension", "TXT", "--extension", "LOG"});
  EXPECT_EQ(added.exitCode, 0) << added.err;
  EXPECT_EQ(added.out + added.err, "");

  // Sent upper-cased and without the trailing blank, as the page prepares it.
  flatjson::Object shown = Show("DEMO", "NEWSHR");
  // The whole object is compared, so a key too many fails the test just as a wrong value does. All
  // the settings that show reports were given on the command line, which keeps defaults out of the
  // comparison.
  const flatjson::Object expected = {
      {"shareName", Value(std::string("NEWSHR"))}, {"description", Value(std::string("New one"))},
      {"path", Value(std::string("/data/new"))},   {"permission", Value(2LL)},
      {"maxUsers", Value(7LL)},                    {"textConversion", Value(2LL)},
      {"ccsid", Value(850LL)},                     {"extensions", Value(Strings{"TXT", "LOG"})}};
  EXPECT_EQ(shown, expected);

  // The word "none" lifts the user limit and is stored as -1. Extensions are removed without
  // regard to case, and new ones go to the end: TXT, LOG loses TXT through "txt", then gains CSV,
  // which leaves LOG, CSV.
  testsupport::ConsoleResult changed =
      Share({"change", "DEMO", "NEWSHR", "--description", "Changed", "--max-users", "none",
             "--remove-extension", "txt", "--add-extension", "CSV"});
  EXPECT_EQ(changed.exitCode, 0) << changed.err;
  shown = Show("DEMO", "NEWSHR");
  EXPECT_EQ(shown.at("description"), Value(std::string("Changed")));
  EXPECT_EQ(shown.at("maxUsers"), Value(-1LL));
  EXPECT_EQ(shown.at("permission"), Value(2LL));  // what no option named stays
  EXPECT_EQ(shown.at("extensions"), Value(Strings{"LOG", "CSV"}));

  // Reading the record from the host itself keeps a mistake shared by the console's change and
  // show from hiding here. The record holds the conversion setting as the text "2", where the JSON
  // has the number 2.
  std::optional<simhost::ShareRecord> stored = HostShare("DEMO", "NEWSHR");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->maximumUsers, -1);
  EXPECT_EQ(stored->textConversion, "2");
  EXPECT_EQ(stored->textConversionCcsid, 850);
  // The share list sees the change at once.
  testsupport::ConsoleResult listed = Admin({"shares", "DEMO"});
  // The four blanks are column padding, so this match depends on the width of the share column as
  // well as on the row's text.
  EXPECT_NE(listed.out.find("NEWSHR    /data/new"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("Changed"), std::string::npos) << listed.out;
}

// The special values stay raw numbers here, as in the JSON: no user limit is -1 and no CCSID is 0.
// The extension list is the one value laid out differently, joined with a comma and a blank.
TEST_F(ShareCommandTest, TheLinesShowTheSameAsTheJson) {
  testsupport::ConsoleResult run = Share({"show", "DEMO", "PUBLIC"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "shareName       PUBLIC\n"
            "description     Files for everyone\n"
            "path            /public\n"
            "permission      1\n"
            "maxUsers        -1\n"
            "textConversion  1\n"
            "ccsid           0\n"
            "extensions      TXT, CSV\n");
}

TEST_F(ShareCommandTest, ARefusedAddPrintsWhyAndLeavesTheHostAsItWas) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* printed;
    bool reachesTheHost;  // the add call itself was made, and refused
  };
  // The first seven cases are stopped on the console's side and no add call is logged, even for
  // NEW.SHR, whose message speaks of the host. Only the last two, a duplicate name and an unknown
  // path, need the host's own answer. The text for the thirteen-character name is matched without
  // "warning:" in front, as are those two.
  const Case cases[] = {
      {"a path without its leading slash",
       {"add", "DEMO", "NEWSHR", "--path", "data/new"}, "warning: The path must begin with \"/\".", false},
      {"a name beginning with a blank", {"add", "DEMO", " NEWSHR", "--path", "/public"},
       "warning: A share name cannot begin with a blank.", false},
      {"no name at all", {"add", "DEMO", "", "--path", "/public"}, "warning: Enter a share name.",
       false},
      {"a name the host refuses", {"add", "DEMO", "NEW.SHR", "--path", "/public"},
       "warning: The share name is not valid on the host system.", false},
      {"a negative user limit", {"add", "DEMO", "NEWSHR", "--path", "/public", "--max-users", "-2"},
       "warning: The maximum number of users cannot be negative.", false},
      {"conversion on without an extension",
       {"add", "DEMO", "NEWSHR", "--path", "/public", "--text-conversion", "1"},
       "warning: Enter a file extension.", false},
      {"a name longer than the page's field",
       {"add", "DEMO", "THIRTEENCHARS", "--path", "/public"}, "does not fit the page's share name field",
       false},
      {"a name the host has already", {"add", "DEMO", "PUBLIC", "--path", "/public"},
       "A share named PUBLIC already exists", true},
      {"a path the host does not have", {"add", "DEMO", "NEWSHR", "--path", "/nowhere"},
       "The path does not exist on the host system.", true},
  };
  // Every add in the loop should be refused, so one count taken before and one after are enough to
  // show that no share was stored.
  std::vector<simhost::ShareRecord> before = HostShares("DEMO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The job log keeps growing from case to case, so each case measures its own difference. The
    // total would already be 1 when the last case starts.
    const int addsBefore = Calls("DEMO", "QSYS/QZLSADFS");
    testsupport::ConsoleResult run = Share(c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.printed), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    // A refused add has to be logged exactly once; a silent second try would make the difference
    // 2.
    EXPECT_EQ(Calls("DEMO", "QSYS/QZLSADFS") - addsBefore, c.reachesTheHost ? 1 : 0);
  }
  EXPECT_EQ(HostShares("DEMO").size(), before.size());
}

TEST_F(ShareCommandTest, AChangeWithoutChangesSendsNothingAndAnExtensionOnlyChangeIsSent) {
  // No option after the share name is a valid command: it succeeds, and the log check below proves
  // that it ended without a change call.
  testsupport::ConsoleResult unchanged = Share({"change", "DEMO", "PUBLIC"});
  EXPECT_EQ(unchanged.exitCode, 0) << unchanged.err;
  EXPECT_EQ(Calls("DEMO", "QSYS/QZLSCHFS"), 0);

  // Same number of extensions, so only the page's changed flag tells that the list differs.
  testsupport::ConsoleResult swapped =
      Share({"change", "DEMO", "PUBLIC", "--remove-extension", "CSV", "--add-extension", "LOG"});
  EXPECT_EQ(swapped.exitCode, 0) << swapped.err;
  // The host takes a different list only in place of an empty one: the change is refused once,
  // then sent with no extensions and again with the new list.
  EXPECT_EQ(Calls("DEMO", "QSYS/QZLSCHFS"), 3);
  // PUBLIC starts with TXT, CSV. Dropping CSV and adding LOG gives two extensions again, and the
  // one that was kept stays first.
  std::optional<simhost::ShareRecord> stored = HostShare("DEMO", "PUBLIC");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->extensions, (std::vector<std::string>{"TXT", "LOG"}));
}

TEST_F(ShareCommandTest, AHostBelow040400HasNoTextConversionPage) {
  // 040300 lies just under the 040400 limit, so the share has its general settings but no text
  // conversion.
  AddSystem("OLD", "040300");
  ASSERT_TRUE(host_->AddDirectory("OLD", "/data").ok());
  simhost::ShareRecord share;
  share.name = "DOCS";
  share.path = "/data";
  share.description = "Documents";
  share.maximumUsers = 5;
  AddShare("OLD", share);

  flatjson::Object shown = Show("OLD", "DOCS");
  EXPECT_EQ(shown.at("maxUsers"), Value(5LL));
  // The three keys must still be present, because at() throws on a missing one. Their null tells
  // "this system has no such setting" apart from the 0 that a share without a CCSID shows.
  for (const char* key : {"textConversion", "ccsid", "extensions"}) {
    EXPECT_EQ(shown.at(key), Value(nullptr)) << key;
  }
  // The option itself is valid, so this is not a usage error with exit status 2. It fails with 1
  // because of the system's release, and before any change call is sent.
  testsupport::ConsoleResult refused = Share({"change", "OLD", "DOCS", "--ccsid", "37"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("has no text-conversion settings"), std::string::npos) << refused.err;
  EXPECT_EQ(Calls("OLD", "QSYS/QZLSCHFS"), 0);

  // The same share on the same system still takes a change that leaves text conversion alone, so
  // it is the option that was refused and not the command.
  testsupport::ConsoleResult changed = Share({"change", "OLD", "DOCS", "--description", "Papers"});
  EXPECT_EQ(changed.exitCode, 0) << changed.err;
  EXPECT_EQ(HostShare("OLD", "DOCS")->description, "Papers");
}

// Below 050100 the CCSID is typed into the page's combo box; from 050100 it is picked in the
// CCSID selection dialog, which offers only what the host knows.
TEST_F(ShareCommandTest, TheCcsidIsTypedOrPickedAsTheHostsReleaseLaysThePageOut) {
  // 040500 is new enough for text conversion and still below 050100, so TYPED takes the typing
  // path, while DEMO at 060100 takes the dialog. Both must end with the same stored CCSID.
  AddSystem("TYPED", "040500");
  for (const char* system : {"TYPED", "DEMO"}) {
    SCOPED_TRACE(system);
    ASSERT_TRUE(host_->AddDirectory(system, "/conv").ok());
    testsupport::ConsoleResult added =
        Share({"add", system, "CONV", "--path", "/conv", "--text-conversion", "1", "--ccsid",
               "37", "--extension", "TXT"});
    EXPECT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(HostShare(system, "CONV")->textConversionCcsid, 37);
    EXPECT_EQ(Show(system, "CONV").at("ccsid"), Value(37LL));
  }
  // Only the dialog has a list to be missing from, so the unknown CCSID is tried on DEMO. The
  // refusal must leave the 37 set in the loop untouched.
  testsupport::ConsoleResult unknown = Share({"change", "DEMO", "CONV", "--ccsid", "4242"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.err.find("offers no CCSID 4242"), std::string::npos) << unknown.err;
  EXPECT_EQ(HostShare("DEMO", "CONV")->textConversionCcsid, 37);
}

TEST_F(ShareCommandTest, UsageErrorsAndMissingShares) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* printed;
  };
  // Exit status 2 means the command line cannot be accepted as written; 1 means it was fine but
  // the system lacks the share. The option --path gets three treatments: add requires it, change
  // knows it but refuses it with its own message, and show calls it unknown.
  const Case cases[] = {
      {{"change", "DEMO", "PUBLIC", "--path", "/x"}, 2, "the path of an existing share cannot be changed"},
      {{"add", "DEMO", "NEWSHR"}, 2, "add needs --path PATH"},
      {{"add", "DEMO", "NEWSHR", "--path", "/x", "--permission", "3"}, 2, "--permission takes 1"},
      {{"add", "DEMO", "NEWSHR", "--path", "/x", "--max-users", "many"}, 2, "--max-users takes"},
      {{"change", "DEMO", "PUBLIC", "--bogus", "1"}, 2, "unknown option '--bogus'"},
      {{"show", "DEMO", "PUBLIC", "--path", "/x"}, 2, "unknown option '--path'"},
      {{"show", "DEMO"}, 2, "usage:"},
      {{"show", "DEMO", "NOSUCH"}, 1, "system DEMO has no share NOSUCH"},
      {{"change", "DEMO", "NOSUCH", "--description", "x"}, 1, "system DEMO has no share NOSUCH"},
  };
  for (const Case& c : cases) {
    testsupport::ConsoleResult run = Share(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << ' ' << run.err;
    EXPECT_NE(run.err.find(c.printed), std::string::npos) << run.err;
  }
  // Three of the cases are change commands, two with bad options and one for a missing share, and
  // none of them may get as far as a change call.
  EXPECT_EQ(Calls("DEMO", "QSYS/QZLSCHFS"), 0);
}

}  // namespace
