// The print share page through the real module in a sheet driven as a person drives it: its
// controls and print types on hosts of every release, the share it shows, the refusals of
// apply with their warnings and focus, what add and change send (and that an unchanged share
// sends nothing), and help.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "tests/module/pages/PrintPageFixture.h"

namespace printpage {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* kAddPrintShare = "QSYS/QZLSADPS";
constexpr const char* kChangePrintShare = "QSYS/QZLSCHPS";
constexpr const char* kCheckShareName = "QSYS/QZLSCKSN";
constexpr const char16_t* kBlankPrinterFile = u"                    ";

// A host of each release the page tells apart, and what the page shows on it.
struct ReleaseCase {
  const char* system;
  const char* release;
  const char16_t* title;  // the system as the sheet title shows it
  int printTypes;        // entries of the print type list
  int newSharePrintType;  // the entry a new share starts with
  bool printerFile;       // the printer file row is shown
  bool option;            // the yes/no check box is shown
};
constexpr ReleaseCase kReleases[] = {
    {"OLDER", "040300", u"Older", 3, 0, false, false},
    {"MIDWAY", "040400", u"Midway", 4, 3, true, false},
    {"NEWER", "050100", u"Newer", 4, 3, true, true},
    {"NEWEST", "060100", u"Newest", 4, 3, true, true},
};

class PrintSharePageTest : public PrintPageTest {
 protected:
  // Sets a stored share's print type past what the host's own requests accept.
  void StorePrintType(const std::string& share, int printType) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(host().databaseFile().c_str(), &database), SQLITE_OK);
    const std::string update = "UPDATE shares SET print_type = " + std::to_string(printType) +
                               " WHERE name = '" + share + "'";
    EXPECT_EQ(sqlite3_exec(database, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }
  // A new share on DEMO typed into a mode-1 page, ready to be applied.
  void TypeNewShare(HWND sheet, const char16_t* name, const char16_t* queue,
                    const char16_t* library) {
    Type(sheet, kShareName, name);
    Type(sheet, kQueueName, queue);
    Type(sheet, kQueueLibrary, library);
  }
};

TEST_F(PrintSharePageTest, ANewShareShowsTheControlsAndPrintTypesOfItsHostsRelease) {
  for (const ReleaseCase& c : kReleases) {
    SCOPED_TRACE(c.release);
    AddSystem(c.system, c.release);
    const CString system = CString::FromUtf8(c.system);
    AddPage(system, 1);
    Then([&](HWND sheet) {
      std::vector<std::u16string> expected;
      for (int type = 0; type < c.printTypes; ++type) {
        expected.emplace_back(String(35 + static_cast<UINT>(type)).GetString());
      }
      EXPECT_THAT(PrintTypes(sheet), ElementsAreArray(expected));
      EXPECT_EQ(SelectedPrintType(sheet), c.newSharePrintType);
      for (int id : {kFileName, kFileLibrary, kFileBrowse, kFileNameLabel, kFileLibraryLabel}) {
        EXPECT_EQ(Visible(sheet, id), c.printerFile) << id;
      }
      EXPECT_EQ(Visible(sheet, kOption), c.option);
      for (int id : {kQueueName, kQueueLibrary, kShareName}) EXPECT_TRUE(Enabled(sheet, id)) << id;
      EXPECT_TRUE(Visible(sheet, kQueueBrowse));
      EXPECT_EQ(Text(sheet, kInformation), String(26).GetString());
      EXPECT_EQ(Caption(sheet), String(31, c.title).GetString());
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0);
  }
}

// A queue and library of 10 characters each fill the whole qualified name the host lists;
// both are shown in full, with the printer file and yes/no setting where the host has them.
TEST_F(PrintSharePageTest, AnExistingShareIsShownInFullOnEveryRelease) {
  for (const ReleaseCase& c : kReleases) {
    SCOPED_TRACE(c.release);
    AddSystem(c.system, c.release);
    simhost::ShareRecord share = PrintShare("WIDE", "LIBRARYABC", "QUEUENAME1", 2);
    share.printerText = "Second text";
    if (c.printerFile) {
      share.printerFile = "PRINTFILE1";
      share.printerFileLibrary = "FILELIBRAR";
    }
    share.published = c.option;
    OpenShare(c.system, share);
    Then([&](HWND sheet) {
      EXPECT_EQ(Text(sheet, kShareName), u"WIDE");
      EXPECT_FALSE(Enabled(sheet, kShareName));
      EXPECT_EQ(Text(sheet, kDescription), u"Share WIDE");
      EXPECT_EQ(Text(sheet, kQueueName), u"QUEUENAME1");
      EXPECT_EQ(Text(sheet, kQueueLibrary), u"LIBRARYABC");
      EXPECT_FALSE(Enabled(sheet, kQueueName));
      EXPECT_FALSE(Enabled(sheet, kQueueLibrary));
      EXPECT_FALSE(Visible(sheet, kQueueBrowse));
      EXPECT_EQ(Text(sheet, kPrinterText), u"Second text");
      EXPECT_EQ(SelectedPrintType(sheet), 1);
      EXPECT_EQ(Text(sheet, kFileName), c.printerFile ? u"PRINTFILE1" : u"");
      EXPECT_EQ(Text(sheet, kFileLibrary), c.printerFile ? u"FILELIBRAR" : u"");
      EXPECT_EQ(Checked(sheet, kOption), c.option);
      EXPECT_EQ(Caption(sheet), String(29, c.title).GetString());
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0);
  }
}

TEST_F(PrintSharePageTest, APrintTypeOutsideOneToFourShowsTheFirstEntry) {
  AddShare("DEMO", PrintShare("ODD", "QGPL", "QPRINT", 2));
  StorePrintType("ODD", 7);
  ASSERT_EQ(Lookup(u"DEMO", u"ODD"), 1);
  AddPage(u"DEMO", 2);
  Then([&](HWND sheet) {
    EXPECT_EQ(SelectedPrintType(sheet), 0);
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(PrintSharePageTest, AnUnchangedShareIsAppliedWithoutAHostCall) {
  simhost::ShareRecord share = PrintShare("SAME", "QGPL", "QPRINT", 3);
  share.printerFile = "QSYSPRT";
  share.printerFileLibrary = "QSYS";
  share.published = true;
  OpenShare("DEMO", share);
  Then([](HWND sheet) { ASSERT_TRUE(Sheet::PressOk(sheet)); });
  EXPECT_EQ(Run(), 1);
  EXPECT_THAT(JobLog("DEMO", kChangePrintShare), IsEmpty());
  EXPECT_THAT(Boxes(), IsEmpty());
}

// Each value the page shows, changed alone, is sent; the host stores what was changed.
TEST_F(PrintSharePageTest, EachChangedValueIsSent) {
  simhost::ShareRecord share = PrintShare("EDITED", "QGPL", "QPRINT", 1);
  share.published = false;
  OpenShare("DEMO", share);
  Then([&](HWND sheet) {
    Type(sheet, kDescription, u"New words");
    Type(sheet, kPrinterText, u"Other text");
    Type(sheet, kFileName, u"QSYSPRT");
    Type(sheet, kFileLibrary, u"QSYS");
    ASSERT_TRUE(Hands::ChooseComboEntry(Control(sheet, kPrintType), 3));
    ASSERT_TRUE(Hands::Click(Control(sheet, kOption)));
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(JobLog("DEMO", kChangePrintShare).size(), 1u);
  const simhost::ShareRecord stored = StoredShare("DEMO", "EDITED");
  EXPECT_EQ(stored.description, "New words");
  EXPECT_EQ(stored.printerText, "Other text");
  EXPECT_EQ(stored.printerFile, "QSYSPRT");
  EXPECT_EQ(stored.printerFileLibrary, "QSYS");
  EXPECT_EQ(stored.printType, 4);
  EXPECT_TRUE(stored.published);
  EXPECT_EQ(stored.outputQueue, "QPRINT");
  EXPECT_EQ(stored.outputQueueLibrary, "QGPL");
}

TEST_F(PrintSharePageTest, ANewShareIsAddedWithItsQueueAndBlanksForAnEmptyPrinterFile) {
  AddPage(u"DEMO", 1);
  Then([&](HWND sheet) {
    TypeNewShare(sheet, u"newprt  ", u"LASERQ", u"QGPL");
    Type(sheet, kDescription, u"A new printer");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  const std::vector<simhost::JobLogEntry> adds = JobLog("DEMO", kAddPrintShare);
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(adds[0].Find("share"), "NEWPRT");
  EXPECT_EQ(adds[0].Find("outputQueue"), "LASERQ    QGPL      ");
  EXPECT_EQ(CString::FromUtf8(adds[0].Find("printerFile")), CString(kBlankPrinterFile));
  const simhost::ShareRecord stored = StoredShare("DEMO", "NEWPRT");
  EXPECT_EQ(stored.description, "A new printer");
  EXPECT_EQ(stored.printType, 4);
  EXPECT_EQ(stored.printerFile, "");
  EXPECT_FALSE(stored.published);
}

TEST_F(PrintSharePageTest, ANewShareOnAnOldHostStartsWithPrintTypeOne) {
  AddPage(u"LEGACY", 1);
  Then([&](HWND sheet) {
    TypeNewShare(sheet, u"OLDPRT", u"QPRINT", u"QGPL");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(StoredShare("LEGACY", "OLDPRT").printType, 1);
}

// Mode 3: the console gives the queue; the page shows it fixed and sends it.
TEST_F(PrintSharePageTest, AGivenQueueIsShownFixedAndSent) {
  AddPage(u"DEMO", 3, u"LABELQ", u"QGPL");
  Then([&](HWND sheet) {
    EXPECT_EQ(Text(sheet, kQueueName), u"LABELQ");
    EXPECT_EQ(Text(sheet, kQueueLibrary), u"QGPL");
    EXPECT_FALSE(Enabled(sheet, kQueueName));
    EXPECT_FALSE(Enabled(sheet, kQueueLibrary));
    EXPECT_FALSE(Visible(sheet, kQueueBrowse));
    EXPECT_EQ(SelectedPrintType(sheet), 3);
    Type(sheet, kShareName, u"LABELS2");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  const simhost::ShareRecord stored = StoredShare("DEMO", "LABELS2");
  EXPECT_EQ(stored.outputQueue, "LABELQ");
  EXPECT_EQ(stored.outputQueueLibrary, "QGPL");
}

// Every refusal of apply: its one warning, the focus on the field to correct, the sheet kept
// open, and nothing sent. The queue is judged before the share name is looked at.
TEST_F(PrintSharePageTest, ApplyRefusesWhatIsMissingWithItsWarningAndFocus) {
  struct Case {
    const char16_t* share;
    const char16_t* queue;
    const char16_t* library;
    UINT warning;
    int focus;
    int nameChecks;  // calls of the host's share-name check
  };
  const Case cases[] = {
      {u"", u"", u"QGPL", 93, kQueueName, 0},
      {u"", u"QPRINT", u"", 94, kQueueLibrary, 0},
      {u"", u"QPRINT", u"  ", 94, kQueueLibrary, 0},
      {u"", u"QPRINT", u"QGPL", 58, kShareName, 0},
      {u" LEAD", u"QPRINT", u"QGPL", 59, kShareName, 0},
      {u"BAD.NAME", u"QPRINT", u"QGPL", 60, kShareName, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    AddPage(u"DEMO", 1);
    ClearCalls();
    const std::size_t boxesBefore = Boxes().size();
    Then([&](HWND sheet) {
      TypeNewShare(sheet, c.share, c.queue, c.library);
      ASSERT_TRUE(Sheet::PressOk(sheet));
      EXPECT_EQ(GetFocus(), Control(sheet, c.focus));
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0);
    const std::vector<std::u16string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), boxesBefore + 1);
    EXPECT_EQ(boxes.back(), String(c.warning).GetString());
    EXPECT_EQ(Calls(kCheckShareName), c.nameChecks);
    EXPECT_EQ(Calls(kAddPrintShare), 0);
  }
}

TEST_F(PrintSharePageTest, AHostThatCannotBeReachedKeepsANewShareWithoutAMessage) {
  AddPage(u"NOSUCHSYSTEM", 1);
  Then([&](HWND sheet) {
    TypeNewShare(sheet, u"ANY", u"QPRINT", u"QGPL");
    ASSERT_TRUE(Sheet::PressOk(sheet));
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_THAT(Boxes(), IsEmpty());
}

// The host refuses a name it has already; its message is shown and the sheet stays open with
// the user's values.
TEST_F(PrintSharePageTest, ARefusedAddShowsTheHostsMessageAndKeepsTheSheetOpen) {
  AddPage(u"DEMO", 1);
  Then([&](HWND sheet) {
    TypeNewShare(sheet, u"PRINTER1", u"QPRINT", u"QGPL");
    Type(sheet, kDescription, u"Mine");
    ASSERT_TRUE(Sheet::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));
    EXPECT_EQ(Text(sheet, kDescription), u"Mine");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(JobLog("DEMO", kAddPrintShare).size(), 1u);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes()[0].ends_with(String(68, _T("PRINTER1")).GetString()));
  EXPECT_EQ(StoredShare("DEMO", "PRINTER1").outputQueue, "PRT01");
}

// A change the host refuses (a printer file it does not have) is shown once, by the call, and
// the sheet stays open with the user's values; the stored share is as it was.
TEST_F(PrintSharePageTest, ARefusedChangeIsShownOnceAndKeepsTheSheetOpen) {
  OpenShare("DEMO", PrintShare("KEPT", "QGPL", "QPRINT", 1));
  const std::size_t boxesBefore = Boxes().size();
  Then([&](HWND sheet) {
    Type(sheet, kFileName, u"NOFILE");
    Type(sheet, kFileLibrary, u"QGPL");
    ASSERT_TRUE(Sheet::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));
    EXPECT_EQ(Text(sheet, kFileName), u"NOFILE");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(JobLog("DEMO", kChangePrintShare).size(), 1u);
  EXPECT_EQ(Boxes().size(), boxesBefore + 1);
  EXPECT_EQ(StoredShare("DEMO", "KEPT").printerFile, "");
}

TEST_F(PrintSharePageTest, HelpOpensTheControlsTopicExceptForTheInformationLine) {
  struct Case {
    int control;
    bool help;
  };
  for (const Case& c : {Case{kQueueName, true}, Case{kOption, true}, Case{kInformation, false}}) {
    AddPage(u"DEMO", 1);
    const std::size_t before = presenter().HelpRequests().size();
    Then([&](HWND sheet) {
      EXPECT_EQ(AskHelp(sheet, c.control), TRUE);
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0);
    SCOPED_TRACE(c.control);
    ExpectHelpTopic(before, c.help ? c.control : 0);
  }
}

}  // namespace
}  // namespace printpage
