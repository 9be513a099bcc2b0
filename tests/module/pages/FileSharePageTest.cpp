// The file share page through the real module in a sheet driven as a person drives it: its
// three page modes, each refusal of leaving the page with its warning and the focus it leaves,
// what add and change send (and that an unchanged share sends nothing), the maximum-users
// choice, help, and the text-conversion settings it loads and sends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"
#include "tests/module/pages/FilePagesFixture.h"

namespace filepages {
namespace {

using testing::ElementsAre;

constexpr const char* kAddFileShare = "QSYS/QZLSADFS";
constexpr const char* kChangeFileShare = "QSYS/QZLSCHFS";

class FileSharePageTest : public FilePagesTest {
 protected:
  FileSharePageTest() {
    AddDirectory("DEMO", "/data/new");
  }
  void AddDirectory(const std::string& system, const std::string& path) {
    ASSERT_TRUE(host().AddDirectory(system, path).ok());
  }
  // Looks the share up and adds the pages of an existing share.
  void OpenShare(const std::string& system, const simhost::ShareRecord& share) {
    AddShare(system, share);
    ASSERT_EQ(Lookup(CString::FromUtf8(system), CString::FromUtf8(share.name)), 1);
    AddBothPages(CString::FromUtf8(system), 2);
  }
  static void Type(HWND sheet, int id, const char16_t* text) {
    ASSERT_TRUE(Hands::ReplaceText(Control(sheet, id), text));
  }
};

TEST_F(FileSharePageTest, AnExistingShareIsShownWithItsNameAndPathFixed) {
  simhost::ShareRecord share = FileShare("DOCS", "/data/docs");
  share.permission = 2;
  share.maximumUsers = 5;
  OpenShare("DEMO", share);
  Then([&](HWND sheet) {
    EXPECT_EQ(Text(sheet, kShareName), u"DOCS");
    EXPECT_EQ(Text(sheet, kDescription), u"Share DOCS");
    EXPECT_EQ(Text(sheet, kPath), u"/data/docs");
    EXPECT_EQ(Text(sheet, kPermission), String(34).GetString());
    EXPECT_TRUE(Checked(sheet, kAtMost));
    EXPECT_EQ(Text(sheet, kMaxUsers), u"5");
    EXPECT_TRUE(Enabled(sheet, kMaxUsers));
    EXPECT_EQ(Text(sheet, kInformation), String(26).GetString());
    for (int id : {kShareName, kPath}) {
      EXPECT_TRUE(GetWindowLongW(Control(sheet, id), GWL_STYLE) & ES_READONLY) << id;
      EXPECT_FALSE(GetWindowLongW(Control(sheet, id), GWL_STYLE) & WS_TABSTOP) << id;
    }
    EXPECT_FALSE(Visible(sheet, kBrowse));
    WCHAR title[256] = {};
    GetWindowTextW(sheet, title, 256);
    EXPECT_EQ(std::u16string(title), String(28, _T("Demo")).GetString());
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(FileSharePageTest, OkWithoutChangesMakesNoHostCall) {
  OpenShare("DEMO", FileShare("TEXTS", "/data/texts", "1", 37, {"TXT", "CSV"}));
  ClearCalls();
  Then([&](HWND sheet) {
    // Visiting the text conversion page and coming back changes nothing either.
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, 1));
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, 0));
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Calls(kChangeFileShare), 0);
  EXPECT_TRUE(Boxes().empty());
}

// Below 040400 the share is listed in ZLSL0100, and the page leaves the shared settings, which
// an earlier share of a newer host filled, out of its load and of its change test.
TEST_F(FileSharePageTest, AShareOfAHostBelow040400LeavesTheSharedSettingsAlone) {
  OpenShare("DEMO", FileShare("TEXTS", "/data/texts", "1", 37, {"TXT"}));
  Then([](HWND sheet) { ASSERT_TRUE(Sheet::PressCancel(sheet)); });
  EXPECT_EQ(Run(), 0);

  OpenShare("LEGACY", FileShare("OLD", "/legacy/old"));
  ClearCalls();
  Then([&](HWND sheet) {
    EXPECT_EQ(Text(sheet, kPath), u"/legacy/old");
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, 1));
    EXPECT_FALSE(Checked(sheet, kConversionOn));
    EXPECT_TRUE(Rows(sheet).empty());
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, 0));
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Calls(kChangeFileShare), 0);

  AddBothPages(u"LEGACY", 2);
  Then([&](HWND sheet) {
    Type(sheet, kDescription, u"Older texts");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Calls(kChangeFileShare), 1);
  EXPECT_EQ(StoredShare("LEGACY", "OLD").description, "Older texts");
}

TEST_F(FileSharePageTest, AnExtensionOnlyChangeIsSent) {
  OpenShare("DEMO", FileShare("TEXTS", "/data/texts", "1", 0, {"TXT"}));
  ClearCalls();
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, 1));
    HWND page = Sheet::CurrentPage(sheet);
    ASSERT_TRUE(Hands::SelectListRow(Control(sheet, kExtensionList), 0));
    ASSERT_TRUE(Hands::PressButton(page, kRemove));
    Type(sheet, kExtension, u"CSV");
    ASSERT_TRUE(Hands::PressButton(page, kAdd));
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, 0));
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_GE(Calls(kChangeFileShare), 1);
  EXPECT_THAT(StoredShare("DEMO", "TEXTS").extensions, ElementsAre("CSV"));
}

TEST_F(FileSharePageTest, TheMaximumUsersChoiceSendsMinusOneOrTheNumber) {
  struct Case {
    const char* share;
    int stored;
    int choice;             // the button clicked
    const char16_t* typed;  // into the number, when given
    int sent;
  };
  for (const Case& c : {Case{"FIVE", 5, kNoMaximum, nullptr, -1},
                        Case{"OPEN", -1, kAtMost, u"0", 0}}) {
    simhost::ShareRecord share = FileShare(c.share, "/data/docs");
    share.maximumUsers = c.stored;
    OpenShare("DEMO", share);
    Then([&](HWND sheet) {
      ASSERT_TRUE(Hands::Click(Control(sheet, c.choice)));
      EXPECT_EQ(Enabled(sheet, kMaxUsers), c.choice == kAtMost) << c.share;
      if (c.typed != nullptr) {
        EXPECT_EQ(GetFocus(), Control(sheet, kMaxUsers));
        Type(sheet, kMaxUsers, c.typed);
      }
      ASSERT_TRUE(Sheet::PressOk(sheet));
    });
    EXPECT_EQ(Run(), 1) << c.share;
    EXPECT_EQ(StoredShare("DEMO", c.share).maximumUsers, c.sent) << c.share;
  }
}

TEST_F(FileSharePageTest, ANewShareIsAddedUpperCasedWithoutTrailingBlanks) {
  AddBothPages(u"DEMO", 1);
  Then([&](HWND sheet) {
    WCHAR title[256] = {};
    GetWindowTextW(sheet, title, 256);
    EXPECT_EQ(std::u16string(title), String(30, _T("Demo")).GetString());
    EXPECT_TRUE(Checked(sheet, kNoMaximum));
    EXPECT_FALSE(Enabled(sheet, kMaxUsers));
    EXPECT_TRUE(Visible(sheet, kBrowse));
    Type(sheet, kShareName, u"newdocs ");
    Type(sheet, kDescription, u"New documents");
    Type(sheet, kPath, u"/data/new");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Calls(kAddFileShare), 1);
  const simhost::ShareRecord stored = StoredShare("DEMO", "NEWDOCS");
  EXPECT_EQ(stored.name, "NEWDOCS");
  EXPECT_EQ(stored.path, "/data/new");
  EXPECT_EQ(stored.permission, 1);
  EXPECT_EQ(stored.maximumUsers, -1);
}

// Mode 3: the console fixes the path. The page never sets it; the console puts it into the
// read-only edit once the sheet made the page, and the page sends what the edit holds.
TEST_F(FileSharePageTest, AFixedPathIsTakenFromTheEditTheConsoleFilled) {
  AddBothPages(u"DEMO", 3);
  Then([&](HWND sheet) {
    HWND pathEdit = Control(sheet, kPath);
    EXPECT_TRUE(GetWindowLongW(pathEdit, GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(Visible(sheet, kBrowse));
    SetWindowTextW(pathEdit, u"/data/new");
    Type(sheet, kShareName, u"FIXED");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(StoredShare("DEMO", "FIXED").path, "/data/new");
}

// The path browse comes from HKRUNMRI.DLL; the path it returns is shown and sent with forward
// slashes, whichever separator the dialog joined it with.
TEST_F(FileSharePageTest, ThePathBrowsedIsShownAndSentWithForwardSlashes) {
  AddBothPages(u"DEMO", 1);
  Then([&](HWND sheet) {
    presenter().ScriptInput([](HWND dialog) {
      ASSERT_TRUE(Hands::ReplaceText(GetDlgItem(dialog, IDC_PATH_BROWSE_PATH), u"\\data\\new"));
      ASSERT_TRUE(Hands::PressButton(dialog, IDOK));
    });
    ASSERT_TRUE(Hands::PressButton(Sheet::CurrentPage(sheet), kBrowse));
    EXPECT_EQ(Text(sheet, kPath), u"/data/new");
    Type(sheet, kShareName, u"BROWSED");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(StoredShare("DEMO", "BROWSED").path, "/data/new");
}

// Every refusal of leaving the page: its warning, the control it leaves the focus in, and a
// sheet that stays open without a host call.
TEST_F(FileSharePageTest, LeavingThePageRefusesWhatTheHostWouldNotTake) {
  struct Case {
    const char* what;
    const char16_t* name;
    const char16_t* path;
    const char16_t* maxUsers;  // with "at most" chosen, when given
    UINT warning;
    int focus;
  };
  for (const Case& c : {Case{"no name", u"", u"/data/new", nullptr, 58, kShareName},
                        Case{"blanks only", u"   ", u"/data/new", nullptr, 59, kShareName},
                        Case{"leading blank", u" DOCS", u"/data/new", nullptr, 59, kShareName},
                        Case{"refused name", u"DOC*S", u"/data/new", nullptr, 60, kShareName},
                        Case{"no path", u"DOCS", u"", nullptr, 54, kPath},
                        Case{"drive letter", u"DOCS", u"C:/data", nullptr, 57, kPath},
                        Case{"negative users", u"DOCS", u"/data/new", u"-1", 105, kMaxUsers}}) {
    Add(NewFilePage(u"DEMO", 1));
    ClearCalls();
    const std::size_t boxes = Boxes().size();
    Then([&](HWND sheet) {
      Type(sheet, kShareName, c.name);
      Type(sheet, kPath, c.path);
      if (c.maxUsers != nullptr) {
        ASSERT_TRUE(Hands::Click(Control(sheet, kAtMost)));
        Type(sheet, kMaxUsers, c.maxUsers);
      }
      ASSERT_TRUE(Sheet::PressOk(sheet));
      EXPECT_TRUE(IsWindow(sheet)) << c.what;
      EXPECT_EQ(GetFocus(), Control(sheet, c.focus)) << c.what;
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0) << c.what;
    ASSERT_EQ(Boxes().size(), boxes + 1) << c.what;
    EXPECT_EQ(Boxes().back(), String(c.warning).GetString()) << c.what;
    EXPECT_EQ(Calls(kAddFileShare), 0) << c.what;
  }
}

TEST_F(FileSharePageTest, AHostThatCannotBeReachedKeepsThePageWithoutAMessage) {
  Add(NewFilePage(u"NOWHERE", 1));
  Then([&](HWND sheet) {
    Type(sheet, kShareName, u"DOCS");
    Type(sheet, kPath, u"/data/new");
    ASSERT_TRUE(Sheet::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(Boxes().empty());
}

// A refused add has been shown by the call; the sheet stays open with the user's values.
TEST_F(FileSharePageTest, ARefusedAddKeepsTheSheetOpenWithTheValues) {
  AddShare("DEMO", FileShare("TAKEN", "/data/new"));
  Add(NewFilePage(u"DEMO", 1));
  Then([&](HWND sheet) {
    Type(sheet, kShareName, u"TAKEN");
    Type(sheet, kDescription, u"Mine");
    Type(sheet, kPath, u"/data/new");
    ASSERT_TRUE(Sheet::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));
    EXPECT_EQ(Text(sheet, kDescription), u"Mine");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Calls(kAddFileShare), 1);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes()[0].ends_with(String(68, _T("TAKEN")).GetString()));
}

// A change of a share that went away meanwhile: the host's refusal is shown once and the sheet
// stays open with the edit.
TEST_F(FileSharePageTest, ARefusedChangeKeepsTheSheetOpenWithTheValues) {
  OpenShare("DEMO", FileShare("GONE", "/data/new"));
  simhost::ShareRefusal refusal = simhost::ShareRefusal::None;
  ASSERT_TRUE(host().ServeRemoveShare("DEMO", "GONE", &refusal).ok());
  Then([&](HWND sheet) {
    Type(sheet, kDescription, u"Edited");
    ASSERT_TRUE(Sheet::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));
    EXPECT_EQ(Text(sheet, kDescription), u"Edited");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes()[0].ends_with(String(69, _T("GONE")).GetString()));
}

TEST_F(FileSharePageTest, HelpOpensTheControlsTopicExceptForTheInformationLine) {
  struct Case {
    int control;
    bool help;
  };
  for (const Case& c : {Case{kDescription, true}, Case{kMaxUsers, true}, Case{kInformation, false}}) {
    Add(NewFilePage(u"DEMO", 1));
    const std::size_t before = presenter().HelpRequests().size();
    Then([&](HWND sheet) {
      AskHelp(sheet, c.control);
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0);
    SCOPED_TRACE(c.control);
    ExpectHelpTopic(before, c.help ? c.control : 0);
  }
}

}  // namespace
}  // namespace filepages
