// "sendrel-admin shares" and "print-share", run as the real console binary: the two tables,
// the JSON array read back key by key and compared with what the host holds, the print share
// of an output queue, and a failed load that says so on standard error only.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/shares/ConsoleOverHost.h"
#include "tests/e2e/shares/FlatJson.h"

namespace {

using flatjson::Object;

// A final line end adds no empty element, so "a\n" gives one line and "" gives none, while blank
// lines in between are kept. The test that expects a one-line error message relies on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The words of a table row, split at runs of blanks.
std::vector<std::string> Words(const std::string& line) {
  // Column widths drop out of the comparison this way, but a description falls apart too: "Laser
  // printer" comes back as two words, and the expected rows list them separately.
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Pads the name to ten characters and puts the library after it: PRT05 in QGPL becomes "PRT05",
// five blanks, "QGPL". Without a library the name stays unpadded. The name may have at most ten
// characters, because the padding count is unsigned.
std::string Qualified(const std::string& name, const std::string& library) {
  return library.empty() ? name : name + std::string(10 - name.size(), ' ') + library;
}

// The JSON object the console should print for a host share of an extended list.
Object Expected(const simhost::ShareRecord& share) {
  // The type decides which fields count. A file share reports its path and has 0 or an empty text
  // under the print-only keys, whatever its record holds there. The option flag is 1 only for a
  // published print share, so LASER gets 1 and DOCS gets 0.
  const bool file = share.type == simhost::DeviceType::File;
  return Object{
      {"list", file ? "file" : "print"},
      {"shareName", share.name},
      {"location", file ? share.path : Qualified(share.outputQueue, share.outputQueueLibrary)},
      {"description", share.description},
      {"printType", file ? 0LL : share.printType},
      {"printerText", file ? "" : share.printerText},
      {"printerFile", file ? "" : Qualified(share.printerFile, share.printerFileLibrary)},
      {"optionFlag", !file && share.published ? 1LL : 0LL},
  };
}

// Sets up one system with two file shares and one print share. DOCS goes in before APPS on purpose
// of the order checks: the tests expect APPS first, so output in the order of adding would fail
// them. LASER gives its print fields distinct values, so that a mixed-up column or key shows.
class SharesCommand : public ConsoleOverHost {
 protected:
  void SetUp() override {
    AddSystem("CONSOLE", "060100");
    simhost::ShareRecord docs;
    docs.name = "DOCS";
    docs.path = "/data/docs";
    // The quotes and the backslash are characters JSON has to escape, so this text tests the
    // escaping as well as the table.
    docs.description = "Documents \"quoted\" and back\\slashed";
    AddShare("CONSOLE", docs);
    simhost::ShareRecord apps = docs;
    apps.name = "APPS";
    apps.path = "/opt/apps";
    apps.description = "Applications";
    AddShare("CONSOLE", apps);
    simhost::ShareRecord laser;
    laser.name = "LASER";
    laser.type = simhost::DeviceType::Print;
    laser.description = "Laser printer";
    laser.outputQueue = "PRT05";
    laser.outputQueueLibrary = "QGPL";
    laser.printType = 2;
    laser.printerText = "Duplex";
    laser.printerFile = "QSYSPRT";
    laser.printerFileLibrary = "QSYS";
    laser.published = true;
    AddShare("CONSOLE", laser);
  }
};

TEST_F(SharesCommand, PrintsTheFileAndThePrintShareTables) {
  testsupport::ConsoleResult run = Admin({"shares", "CONSOLE"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  // A line that is not found gives lines.size(), one past the last index, so callers must check
  // the result before using it.
  const auto at = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  const auto files = at("File shares of CONSOLE (2):");
  const auto prints = at("Print shares of CONSOLE (1):");
  // These two checks make the indexing below valid. If the first heading is missing, files equals
  // the size and cannot be less than prints; if the second is missing, prints + 2 is past the end.
  // When both hold, files + 3 is at most prints + 2 and so in range too.
  ASSERT_LT(files, prints) << run.out;
  ASSERT_LT(prints + 2, static_cast<long>(lines.size())) << run.out;
  EXPECT_EQ(Words(lines[files + 1]), (std::vector<std::string>{"SHARE", "PATH", "DESCRIPTION"}));
  EXPECT_EQ(Words(lines[files + 2]), (std::vector<std::string>{"APPS", "/opt/apps", "Applications"}));
  EXPECT_EQ(Words(lines[files + 3]),
            (std::vector<std::string>{"DOCS", "/data/docs", "Documents", "\"quoted\"", "and",
                                      "back\\slashed"}));
  // The table writes library, slash, name, unlike the JSON, which pads the name and puts the
  // library last. The line skipped here, prints + 1, is the table's heading.
  EXPECT_EQ(Words(lines[prints + 2]),
            (std::vector<std::string>{"LASER", "QGPL/PRT05", "QSYS/QSYSPRT", "2", "Laser",
                                      "printer"}));
}

TEST_F(SharesCommand, TableShowsControlCharactersOfHostTextAsQuestionMarks) {
  simhost::ShareRecord odd;
  odd.name = "ODD";
  odd.path = "/data/odd";
  // The literal is split before "1m" because a hex escape takes every hex digit that follows;
  // joined, the 1 would become part of \x9b.
  odd.description = "tab\there \x1b[2Jcleared \xc2\x9b" "1m\x7f";  // C0, the 8-bit CSI, DEL
  AddShare("CONSOLE", odd);
  testsupport::ConsoleResult table = Admin({"shares", "CONSOLE"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  // Each column is as wide as its widest cell plus two blanks. The heading SHARE makes the first
  // one 7, so ODD gets four blanks; /data/docs makes the second one 12, so /data/odd gets three.
  EXPECT_NE(table.out.find("ODD    /data/odd   tab?here ?[2Jcleared ?1m?\n"), std::string::npos)
      << table.out;
  EXPECT_EQ(table.out.find('\x1b'), std::string::npos);

  // JSON keeps them, escaped: nothing raw reaches a terminal the output is shown on.
  testsupport::ConsoleResult json = Admin({"shares", "CONSOLE", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  // JSON itself demands escapes only below U+0020, so the escaped U+009B and U+007F are the
  // console's own addition, and this line holds it to that.
  EXPECT_NE(json.out.find("\"tab\\there \\u001b[2Jcleared \\u009b1m\\u007f\""), std::string::npos)
      << json.out;
  // Without this flag the test would pass if ODD were missing from the array, as the loop would
  // then compare nothing.
  bool found = false;
  for (const Object& object : flatjson::ParseArray(json.out)) {
    if (std::get<std::string>(object.at("shareName")) != "ODD") continue;
    found = true;
    EXPECT_EQ(std::get<std::string>(object.at("description")), odd.description);  // kept as it is
  }
  EXPECT_TRUE(found) << json.out;
}

TEST_F(SharesCommand, SystemWithoutSharesPrintsNoneTwice) {
  AddSystem("EMPTY", "050000");
  testsupport::ConsoleResult run = Admin({"shares", "EMPTY"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "File shares of EMPTY (0):\n  none\n\nPrint shares of EMPTY (0):\n  none\n");
}

TEST_F(SharesCommand, JsonIsOneArrayOfTheHostsSharesFileSharesFirst) {
  testsupport::ConsoleResult run = Admin({"shares", "CONSOLE", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<Object> objects;
  // Catching the parse error here puts the console's whole output into the failure message.
  try {
    objects = flatjson::ParseArray(run.out);
  } catch (const flatjson::ParseError& error) {
    FAIL() << error.what() << " in:\n" << run.out;
  }
  // File and print shares must carry the same eight keys, so a reader of the array can look up any
  // of them without first checking the kind of share.
  const std::set<std::string> keys{"list",        "shareName",   "location",   "description",
                                   "printType",   "printerText", "printerFile", "optionFlag"};
  for (const Object& object : objects) {
    std::set<std::string> seen;
    for (const auto& entry : object) seen.insert(entry.first);
    EXPECT_EQ(seen, keys);
  }
  std::vector<Object> expected;
  // The expected objects come from the host's own list, and the vectors are compared element by
  // element, so the order has to agree as well as the contents.
  for (const simhost::ShareRecord& share : HostShares("CONSOLE")) expected.push_back(Expected(share));
  EXPECT_EQ(objects, expected);
  // Guards the index below. The order is APPS, DOCS, LASER, so element 1 is the share with the
  // quotes.
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(std::get<std::string>(objects[1].at("description")),
            "Documents \"quoted\" and back\\slashed");
}

TEST_F(SharesCommand, JsonOfASystemWithoutSharesIsAnEmptyArray) {
  AddSystem("EMPTY", "060100");
  testsupport::ConsoleResult run = Admin({"shares", "EMPTY", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(flatjson::ParseArray(run.out).empty()) << run.out;
}

TEST_F(SharesCommand, PrintShareNamesTheShareOfAQueueOrFails) {
  // The queue and library are given in lower case and still find PRT05 in QGPL. The second call
  // asks for a queue with no share, which is a failure with nothing on standard output, not an
  // empty answer.
  testsupport::ConsoleResult found = Admin({"print-share", "CONSOLE", "prt05", "qgpl"});
  EXPECT_EQ(found.exitCode, 0) << found.err;
  EXPECT_EQ(found.out, "LASER\n");

  testsupport::ConsoleResult missing = Admin({"print-share", "CONSOLE", "PRT06", "QGPL"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("CONSOLE"), std::string::npos) << missing.err;
}

TEST_F(SharesCommand, PrintShareShowsControlCharactersOfTheShareNameAsQuestionMarks) {
  simhost::ShareRecord odd;
  // Three controls become three question marks: ESC after the P, then BEL and the two-byte C2 85
  // at the end, which counts as one character.
  odd.name = "P\x1b]0;x\x07\xc2\x85";  // sets the terminal's title, then a C1 line break
  odd.type = simhost::DeviceType::Print;
  odd.outputQueue = "PRT07";
  odd.outputQueueLibrary = "QGPL";
  odd.printType = 1;
  odd.printerFile = "QSYSPRT";
  odd.printerFileLibrary = "QSYS";
  AddShare("CONSOLE", odd);
  testsupport::ConsoleResult run = Admin({"print-share", "CONSOLE", "PRT07", "QGPL"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "P?]0;x??\n");
}

TEST_F(SharesCommand, FailedLoadSaysSoInOneLineOnStandardError) {
  // Covers the table, the JSON form and the queue lookup, since each must keep standard output
  // empty when the load fails; a script reading the JSON must not receive a partial array.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"shares", "NOSUCH"}, {"shares", "NOSUCH", "--json"},
        {"print-share", "NOSUCH", "PRT05", "QGPL"}}) {
    SCOPED_TRACE(args[0] + (args.size() > 2 ? " " + args[2] : ""));
    testsupport::ConsoleResult run = Admin(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("NOSUCH"), std::string::npos) << run.err;
  }
}

}  // namespace
