// "sendrel-admin share show|add|change" for print shares and "sendrel-admin printer-files": the
// real console binary fills in the module's print share page, and its printer file browse
// dialog, over a simulated host in the test's home. What the page or the dialog refuses prints
// as a warning and leaves the host as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "tests/e2e/shares/FlatJson.h"
#include "tests/e2e/shares/ShareCommandFixture.h"

namespace {

using flatjson::Value;

// The programs whose calls the tests count. The count tells a request that the page stopped from
// one that the host received and refused, which the exit code 1 alone does not.
constexpr const char* kAddPrintShare = "QSYS/QZLSADPS";
constexpr const char* kChangePrintShare = "QSYS/QZLSCHPS";

class PrintShareCommandTest : public ShareCommandFixture {
 protected:
  // Takes the arguments by value, so that the command name can be put in front without changing
  // the caller's list.
  testsupport::ConsoleResult PrinterFiles(std::vector<std::string> args) {
    args.insert(args.begin(), "printer-files");
    return Admin(args);
  }

  // A print share with its queue and, where the release has them, a printer file.
  void AddPrintShare(const std::string& system, const std::string& name, bool printerFile) {
    // The record goes straight into the host and does not count as a call of the add program; the
    // release test relies on this when it expects no calls at all. Print type 2 leaves room for a
    // later change to 4 to be seen.
    simhost::ShareRecord share;
    share.type = simhost::DeviceType::Print;
    share.name = name;
    share.description = "Share " + name;
    share.outputQueue = "QPRINT";
    share.outputQueueLibrary = "QGPL";
    share.printType = 2;
    share.printerText = "Text of " + name;
    if (printerFile) {
      share.printerFile = "QSYSPRT";
      share.printerFileLibrary = "QSYS";
    }
    AddShare(system, share);
  }
};

// Follows one share through its life: added with every field set, shown, changed in one field and
// shown again, then read from the host's own store. Comparing whole objects catches a field that
// is missing, extra or altered by the change.
TEST_F(PrintShareCommandTest, AddWithAPickedPrinterFileShowAndChangeItsPrintType) {
  // The name is typed in small letters and expected back as NEWPRT.
  testsupport::ConsoleResult added =
      Share({"add", "DEMO", "newprt", "--queue", "QGPL/LASERQ", "--description", "A new printer",
             "--text", "Second words", "--pick-printer-file", "PRTLIB/INVOICEPF", "--print-type",
             "2", "--option", "yes"});
  EXPECT_EQ(added.exitCode, 0) << added.err;
  // A successful add is silent on both streams.
  EXPECT_EQ(added.out + added.err, "");
  EXPECT_EQ(Calls("DEMO", kAddPrintShare), 1);

  // Values compare by kind as well as content, so a print type written as the string "2" would not
  // equal Value(2LL).
  const flatjson::Object expected = {{"shareName", Value(std::string("NEWPRT"))},
                                     {"description", Value(std::string("A new printer"))},
                                     {"outputQueue", Value(std::string("QGPL/LASERQ"))},
                                     {"printerFile", Value(std::string("PRTLIB/INVOICEPF"))},
                                     {"printType", Value(2LL)},
                                     {"printerText", Value(std::string("Second words"))},
                                     {"optionFlag", Value(1LL)}};
  EXPECT_EQ(Show("DEMO", "NEWPRT"), expected);

  testsupport::ConsoleResult changed = Share({"change", "DEMO", "NEWPRT", "--print-type", "4"});
  EXPECT_EQ(changed.exitCode, 0) << changed.err;
  EXPECT_EQ(Calls("DEMO", kChangePrintShare), 1);
  flatjson::Object shown = Show("DEMO", "NEWPRT");
  EXPECT_EQ(shown.at("printType"), Value(4LL));
  // What no option named stays, the output queue the console gave the page included.
  shown.at("printType") = Value(2LL);
  // With the one changed field set back to 2, a single comparison covers the other six.
  EXPECT_EQ(shown, expected);

  // Reads the record from the host and not through the console, so a mistake that show and change
  // had in common would still be noticed. The host keeps library and object name apart, and the
  // option is its published flag.
  std::optional<simhost::ShareRecord> stored = HostShare("DEMO", "NEWPRT");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->printType, 4);
  EXPECT_EQ(stored->printerFile, "INVOICEPF");
  EXPECT_EQ(stored->printerFileLibrary, "PRTLIB");
  EXPECT_EQ(stored->outputQueue, "LASERQ");
  EXPECT_EQ(stored->outputQueueLibrary, "QGPL");
  EXPECT_TRUE(stored->published);
}

TEST_F(PrintShareCommandTest, TheLinesShowTheSameAsTheJson) {
  // The name is again given in small letters, and the LASER share is found.
  testsupport::ConsoleResult run = Share({"show", "DEMO", "laser"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Values start after 16 columns: "shareName" has 9 letters and 7 blanks, "description" 11 and 5.
  // The exact comparison fixes the order of the lines too.
  EXPECT_EQ(run.out,
            "shareName       LASER\n"
            "description     Laser printer of the print room\n"
            "outputQueue     QGPL/LASERQ\n"
            "printerFile     PRTLIB/REPORTPF\n"
            "printType       2\n"
            "printerText     Duplex laser\n"
            "optionFlag      1\n");
}

// Works through three changes of the same share in order. Each later step builds on the state the
// one before it left, so they cannot be rearranged freely.
TEST_F(PrintShareCommandTest, TypedFieldsAndTheOptionChangeAndOnlyWhatIsNamed) {
  testsupport::ConsoleResult changed =
      Share({"change", "DEMO", "LABELS", "--printer-file", "QGPL/WIDEPF", "--text", "Wide labels",
             "--option", "yes"});
  EXPECT_EQ(changed.exitCode, 0) << changed.err;
  flatjson::Object shown = Show("DEMO", "LABELS");
  EXPECT_EQ(shown.at("printerFile"), Value(std::string("QGPL/WIDEPF")));
  EXPECT_EQ(shown.at("printerText"), Value(std::string("Wide labels")));
  EXPECT_EQ(shown.at("optionFlag"), Value(1LL));
  // The description and the print type were not named in the command and must come back untouched.
  EXPECT_EQ(shown.at("description"), Value(std::string("Label printer in shipping")));
  EXPECT_EQ(shown.at("printType"), Value(3LL));

  // Turning the option off needs its own check, because a "no" that was taken for "not given"
  // would leave the flag on.
  testsupport::ConsoleResult off = Share({"change", "DEMO", "LABELS", "--option", "no"});
  EXPECT_EQ(off.exitCode, 0) << off.err;
  EXPECT_FALSE(HostShare("DEMO", "LABELS")->published);

  // The host refuses a printer file it does not have; its message is shown once.
  const int changesBefore = Calls("DEMO", kChangePrintShare);
  // The file name is well formed, so the console and the page let it through and only the host can
  // tell that it does not exist.
  testsupport::ConsoleResult refused =
      Share({"change", "DEMO", "LABELS", "--printer-file", "QGPL/NOSUCHPF"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("Printer file QGPL/NOSUCHPF for share LABELS not found."),
            std::string::npos)
      << refused.err;
  // The two changes above are already in the log, so only the difference counts. Exactly one more
  // call shows that the request was sent and not repeated after the refusal.
  EXPECT_EQ(Calls("DEMO", kChangePrintShare) - changesBefore, 1);
  // WIDEPF is the file set by the first change, so the refused one left nothing behind.
  EXPECT_EQ(HostShare("DEMO", "LABELS")->printerFile, "WIDEPF");
}

// Covers a command with no options and one whose options repeat the stored values. The second
// shows that a field counts as changed by its value and not because it was named.
TEST_F(PrintShareCommandTest, AChangeWithoutChangesSendsNothing) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"change", "DEMO", "LASER"},
        std::vector<std::string>{"change", "DEMO", "LASER", "--print-type", "2", "--description",
                                 "Laser printer of the print room", "--option", "yes"}}) {
    testsupport::ConsoleResult run = Share(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
  }
  // Counted once after both runs, so neither of them may have sent a change.
  EXPECT_EQ(Calls("DEMO", kChangePrintShare), 0);
}

// Each case spoils one part of an otherwise good add. All exit 1 with nothing on standard output,
// and the call count separates those stopped before the add call from those the host itself turned
// down.
TEST_F(PrintShareCommandTest, ARefusedAddPrintsWhyAndLeavesTheHostAsItWas) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* printed;
    bool reachesTheHost;  // the add call itself was made, and refused
  };
  // "QGPL/" and "/LASERQ" contain the slash, so they pass as arguments and fail on the page with
  // exit 1; a queue without a slash is a usage error with exit 2. THIRTEENCHARS is 13 characters
  // long, which is too many for the name field.
  const Case cases[] = {
      {"no queue name", {"add", "DEMO", "NEWPRT", "--queue", "QGPL/"},
       "warning: Enter the name of the output queue.", false},
      {"no queue library", {"add", "DEMO", "NEWPRT", "--queue", "/LASERQ"},
       "warning: Enter the library of the output queue.", false},
      {"no name at all", {"add", "DEMO", "", "--queue", "QGPL/LASERQ"},
       "warning: Enter a share name.", false},
      {"a name beginning with a blank", {"add", "DEMO", " NEWPRT", "--queue", "QGPL/LASERQ"},
       "warning: A share name cannot begin with a blank.", false},
      {"a name the host refuses", {"add", "DEMO", "NEW.PRT", "--queue", "QGPL/LASERQ"},
       "warning: The share name is not valid on the host system.", false},
      {"a printer file the browse dialog does not find",
       {"add", "DEMO", "NEWPRT", "--queue", "QGPL/LASERQ", "--pick-printer-file", "PRTLIB/NOSUCHPF"},
       "warning: No printer file named NOSUCHPF was found in PRTLIB.", false},
      {"a name longer than the page's field",
       {"add", "DEMO", "THIRTEENCHARS", "--queue", "QGPL/LASERQ"},
       "does not fit the page's share name field", false},
      {"a queue the host does not have", {"add", "DEMO", "NEWPRT", "--queue", "QGPL/NOSUCHQ"},
       "not found", true},
      {"a name the host has already", {"add", "DEMO", "LASER", "--queue", "QGPL/LASERQ"},
       "LASER", true},
  };
  // Taken once before the loop and compared after it, so a share left by any of the cases shows up
  // at the end.
  const std::size_t sharesBefore = HostShares("DEMO").size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two of the cases do reach the host and add to the log, so the count has to be taken anew for
    // each case.
    const int addsBefore = Calls("DEMO", kAddPrintShare);
    testsupport::ConsoleResult run = Share(c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.printed), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Calls("DEMO", kAddPrintShare) - addsBefore, c.reachesTheHost ? 1 : 0);
  }
  EXPECT_EQ(HostShares("DEMO").size(), sharesBefore);
}

// From 040400 the page has printer file fields and a fourth print type; from 050100 the yes/no
// option. What a release lacks shows as null and cannot be given.
TEST_F(PrintShareCommandTest, WhatTheHostsReleaseLacksIsNullAndRefused) {
  // 040500 lies between the two limits: the system has printer files and the fourth print type but
  // not the yes/no option.
  AddSystem("MIDWAY", "040500");
  // MIDPRT below names QSYS/QSYSPRT as its printer file, so the new system is given that file.
  ASSERT_TRUE(host_->AddPrinterFile("MIDWAY", {"QSYS", "QSYSPRT", "Standard printer file"}).ok());
  AddPrintShare("MIDWAY", "MIDPRT", true);
  AddPrintShare("LEGACY", "OLDPRT", false);

  flatjson::Object midway = Show("MIDWAY", "MIDPRT");
  EXPECT_EQ(midway.at("printerFile"), Value(std::string("QSYS/QSYSPRT")));
  EXPECT_EQ(midway.at("optionFlag"), Value(nullptr));
  flatjson::Object legacy = Show("LEGACY", "OLDPRT");
  EXPECT_EQ(legacy.at("printerFile"), Value(nullptr));
  EXPECT_EQ(legacy.at("optionFlag"), Value(nullptr));
  // The queue is still shown for the old release, so the nulls stand for the lacking fields alone
  // and not for a share that could not be read.
  EXPECT_EQ(legacy.at("outputQueue"), Value(std::string("QGPL/QPRINT")));

  // Each row asks for something the release of that system lacks. "--option no" is refused like
  // "yes", so naming the field is enough, whatever its value.
  const struct {
    std::vector<std::string> args;
    const char* printed;
  } refused[] = {
      {{"change", "MIDWAY", "MIDPRT", "--option", "yes"}, "below 050100"},
      {{"add", "MIDWAY", "NEWPRT", "--queue", "QGPL/QPRINT", "--option", "no"}, "below 050100"},
      {{"change", "LEGACY", "OLDPRT", "--printer-file", "QSYS/QSYSPRT"}, "below 040400"},
      {{"change", "LEGACY", "OLDPRT", "--pick-printer-file", "QSYS/QSYSPRT"}, "below 040400"},
      {{"change", "LEGACY", "OLDPRT", "--print-type", "4"}, "the page offers no print type 4"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.args[1] + " " + c.args[3]);
    testsupport::ConsoleResult run = Share(c.args);
    // The arguments are well formed and wrong only for this host, so the exit code is 1 and not
    // the 2 of a usage error.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.printed), std::string::npos) << run.err;
  }
  // Must stand before the two changes below, which do succeed and would be counted as well.
  EXPECT_EQ(Calls("MIDWAY", kChangePrintShare) + Calls("MIDWAY", kAddPrintShare), 0);
  EXPECT_EQ(Calls("LEGACY", kChangePrintShare), 0);

  // The counterpart of the refusals: print type 4 works at 040500, although LEGACY was just
  // refused the same value.
  testsupport::ConsoleResult fourth = Share({"change", "MIDWAY", "MIDPRT", "--print-type", "4"});
  EXPECT_EQ(fourth.exitCode, 0) << fourth.err;
  EXPECT_EQ(HostShare("MIDWAY", "MIDPRT")->printType, 4);
  // A share on the old release can still be changed in the fields that it has.
  testsupport::ConsoleResult changed = Share({"change", "LEGACY", "OLDPRT", "--description", "Old"});
  EXPECT_EQ(changed.exitCode, 0) << changed.err;
  EXPECT_EQ(HostShare("LEGACY", "OLDPRT")->description, "Old");
}

// Mistakes in the command itself, such as an option of the other share kind, two options that
// exclude each other or a value outside the accepted set. They exit 2, and none may lead to an add
// or change call.
TEST_F(PrintShareCommandTest, OptionsOfTheOtherKindAndMalformedValuesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* printed;
  };
  // PUBLIC is a file share and LASER a print share, so the first rows mix each kind with options
  // of the other. For an add, the kind follows from whether --path or --queue is given, and one of
  // the two is required.
  const Case cases[] = {
      {{"change", "DEMO", "LASER", "--queue", "QGPL/QPRINT"}, "the output queue of an existing share is fixed"},
      {{"change", "DEMO", "LASER", "--path", "/x"}, "the path of an existing share cannot be changed"},
      {{"change", "DEMO", "LASER", "--permission", "2"}, "--permission is an option of file shares"},
      {{"change", "DEMO", "PUBLIC", "--print-type", "2"}, "--print-type is an option of print shares"},
      {{"add", "DEMO", "NEWPRT", "--queue", "QGPL/QPRINT", "--max-users", "3"},
       "--max-users is an option of file shares"},
      {{"add", "DEMO", "NEWSHR", "--path", "/public", "--text", "x"}, "--text is an option of print shares"},
      {{"add", "DEMO", "NEWPRT", "--queue", "QGPL/QPRINT", "--path", "/public"}, "not both"},
      {{"add", "DEMO", "NEWPRT"}, "or --queue LIBRARY/QUEUE"},
      {{"add", "DEMO", "NEWPRT", "--queue", "QPRINT"}, "--queue takes LIBRARY/QUEUE, not 'QPRINT'"},
      {{"add", "DEMO", "NEWPRT", "--queue", "QGPL/QPRINT", "--print-type", "5"}, "--print-type takes 1, 2, 3 or 4"},
      {{"add", "DEMO", "NEWPRT", "--queue", "QGPL/QPRINT", "--option", "maybe"}, "--option takes yes or no"},
      {{"add", "DEMO", "NEWPRT", "--queue", "QGPL/QPRINT", "--printer-file", "QSYS/QSYSPRT",
        "--pick-printer-file", "QSYS/QPRINT"},
       "give one of them"},
  };
  for (const Case& c : cases) {
    testsupport::ConsoleResult run = Share(c.args);
    // The exit code is what sets these apart from the refusals by the page or the host, which give
    // 1.
    EXPECT_EQ(run.exitCode, 2) << c.args[0] << ' ' << c.args[2] << ' ' << run.err;
    EXPECT_NE(run.err.find(c.printed), std::string::npos) << run.err;
  }
  EXPECT_EQ(Calls("DEMO", kAddPrintShare) + Calls("DEMO", kChangePrintShare), 0);
}

// Moves from the widest listing to narrower ones: the dialog's presets, one library, one file in
// one library, and a generic name.
TEST_F(PrintShareCommandTest, PrinterFilesListsWithThePresetsALibraryOrAName) {
  testsupport::ConsoleResult presets = PrinterFiles({"DEMO"});
  EXPECT_EQ(presets.exitCode, 0) << presets.err;
  // The library list of DEMO: QSYS, QUSRSYS, QGPL, PRTLIB.
  EXPECT_EQ(presets.out,
            "QSYS/QPJOBLOG\nQSYS/QPRINT\nQSYS/QSYSPRT\nQGPL/NARROWPF\nQGPL/WIDEPF\n"
            "PRTLIB/INVOICEPF\nPRTLIB/LABELPF\nPRTLIB/REPORTPF\nPRTLIB/STATEMENT\n");

  // SALESLIB is not on the library list, so its files appear only when it is named.
  testsupport::ConsoleResult library = PrinterFiles({"DEMO", "--library", "SALESLIB"});
  EXPECT_EQ(library.exitCode, 0) << library.err;
  EXPECT_EQ(library.out, "SALESLIB/DELIVERYPF\nSALESLIB/ORDERPF\nSALESLIB/QUOTEPF\n");

  testsupport::ConsoleResult named = PrinterFiles({"DEMO", "--library", "PRTLIB", "--file", "LABELPF", "--json"});
  EXPECT_EQ(named.exitCode, 0) << named.err;
  // Objects are maps, so the order of the two keys in the output does not matter, while an
  // additional key would fail the comparison.
  EXPECT_EQ(flatjson::ParseArray(named.out),
            (std::vector<flatjson::Object>{{{"library", Value(std::string("PRTLIB"))},
                                            {"printerFile", Value(std::string("LABELPF"))}}}));

  // With no library given, the pattern runs over the whole library list. In the listing above only
  // the files in QSYS begin with Q, so just those three remain.
  testsupport::ConsoleResult generic = PrinterFiles({"DEMO", "--file", "Q*"});
  EXPECT_EQ(generic.exitCode, 0) << generic.err;
  EXPECT_EQ(generic.out, "QSYS/QPJOBLOG\nQSYS/QPRINT\nQSYS/QSYSPRT\n");
  // Listing is all it does: the page it opened the dialog from is cancelled.
  EXPECT_EQ(Calls("DEMO", kAddPrintShare), 0);
}

// Each case prints a reason and no list, and exits 1, so an empty result cannot be mistaken for a
// successful listing.
TEST_F(PrintShareCommandTest, PrinterFilesPrintsTheDialogsWarningsAndTheReleaseItNeeds) {
  const struct {
    std::vector<std::string> args;
    const char* printed;
  } cases[] = {
      {{"DEMO", "--library", "NOLIB"}, "warning: The printer files of library NOLIB cannot be listed."},
      {{"DEMO", "--library", "PRTLIB", "--file", "NOSUCHPF"},
       "warning: No printer file named NOSUCHPF was found in PRTLIB."},
      {{"DEMO", "--library", "QUSRSYS"}, "warning: No printer files were found."},
      {{"DEMO", "--library", "ELEVENCHARS"}, "does not fit the dialog's library field"},
      {{"LEGACY"}, "below 040400"},
  };
  for (const auto& c : cases) {
    // The last argument is enough as a label, because it differs in every case.
    SCOPED_TRACE(c.args.back());
    testsupport::ConsoleResult run = PrinterFiles(c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.printed), std::string::npos) << run.err;
  }
  // An unknown option and a missing system name are faults of the command line, so they exit 2
  // where the cases above exit 1.
  EXPECT_EQ(PrinterFiles({"DEMO", "--bogus", "x"}).exitCode, 2);
  EXPECT_EQ(PrinterFiles({}).exitCode, 2);
}

}  // namespace
