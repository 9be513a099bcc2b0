// The text conversion page through the real module, in the sheet of a file share beside the
// file share page as the console builds it: what it shows for a share on hosts of both
// layouts and for a new share, the extension list editing and its warnings, what leaving the
// page writes into the shared settings (seen in what the file share page then sends), and
// help.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/console/ConsoleCommandGuard.h"
#include "client/core/CoreRightToLeft.h"
#include "client/core/CoreUserSettings.h"
#include "client/programcall/PcCcsidDescriptions.h"
#include "client/programcall/PcMessageLibrary.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Window.h"
#include "tests/client/support/ConsoleSettings.h"
#include "resources/common/ResourceIds.h"
#include "tests/module/pages/FilePagesFixture.h"
#include "tests/support/ListViewText.h"

namespace filepages {
namespace {

using testing::ElementsAre;

constexpr const char* kChangeFileShare = "QSYS/QZLSCHFS";
constexpr int kConversionPage = 1;

class TextConversionPageTest : public FilePagesTest {
 protected:
  // A share with text conversion on the system, looked up, its two pages added.
  void OpenShare(const std::string& system, const simhost::ShareRecord& share) {
    AddShare(system, share);
    ASSERT_EQ(Lookup(CString::FromUtf8(system), CString::FromUtf8(share.name)), 1);
    AddBothPages(CString::FromUtf8(system), 2);
  }

  // What the host describes the CCSID as, through the same service the page uses.
  std::u16string HostDescription(const char16_t* system, DWORD ccsid) {
    int returnCode = 0;
    PcCcsidDescriptions* service = PcOpenCcsidDescriptions(system, &returnCode);
    EXPECT_EQ(returnCode, 0);
    WCHAR description[512] = {};
    DWORD bytes = sizeof(description);
    PcDescribeCcsid(service, ccsid, description, &bytes, &returnCode);
    PcCloseCcsidDescriptions(service);
    return description;
  }
};

TEST_F(TextConversionPageTest, AShareOnANewerHostShowsItsSettingDescribedCcsidAndExtensions) {
  AddSystem("TEXTHOST", "050300");
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "2", 850, {"TXT", "CSV"}));
  const std::u16string description = HostDescription(u"TEXTHOST", 850);
  ASSERT_FALSE(description.empty());
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    EXPECT_TRUE(Checked(sheet, kConversionOn));
    EXPECT_FALSE(Checked(sheet, kOption1));
    EXPECT_TRUE(Checked(sheet, kOption2));
    EXPECT_EQ(Text(sheet, kCcsidText), u"850 - " + description);
    EXPECT_THAT(Rows(sheet), ElementsAre(u"TXT", u"CSV"));
    EXPECT_FALSE(Visible(sheet, kCcsidEntry));
    EXPECT_TRUE(Visible(sheet, kChooseCcsid));
    for (int id : {kOption1, kOption2, kCcsidText, kExtension, kExtensionList}) {
      EXPECT_TRUE(Enabled(sheet, id)) << id;
    }
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, 0));
    // A changed description makes the change go out, carrying what the page wrote.
    ASSERT_TRUE(Hands::ReplaceText(Control(sheet, kDescription), u"Changed"));
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  const simhost::ShareRecord stored = StoredShare("TEXTHOST", "TEXTS");
  EXPECT_EQ(stored.description, "Changed");
  EXPECT_EQ(stored.textConversion, "2");
  EXPECT_EQ(stored.textConversionCcsid, 850);
  EXPECT_THAT(stored.extensions, ElementsAre("TXT", "CSV"));
  EXPECT_TRUE(Boxes().empty());
}

// The description service is opened for the first page that needs it and then serves every
// later page, whatever its system.
TEST_F(TextConversionPageTest, TheCcsidDescriptionsAreListedOnceForEveryLaterPage) {
  AddSystem("TEXTHOST", "050300");
  AddSystem("OTHER", "060100");
  const std::u16string first = HostDescription(u"TEXTHOST", 850);
  const std::u16string second = HostDescription(u"TEXTHOST", 273);
  ClearCalls();
  struct Case {
    const char* system;
    int ccsid;
    std::u16string shown;
  };
  for (const Case& c : {Case{"TEXTHOST", 850, u"850 - " + first}, Case{"OTHER", 273, u"273 - " + second}}) {
    OpenShare(c.system, FileShare("TEXTS", "/texts", "1", c.ccsid, {"TXT"}));
    Then([&](HWND sheet) {
      ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
      EXPECT_EQ(Text(sheet, kCcsidText), c.shown) << c.system;
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0);
  }
  EXPECT_EQ(Calls("QSYS/QTQLSTCD"), 1);
}

// A host that cannot list its CCSIDs: the page stops reading the share after the CCSID, so the
// extensions stay out of reach even with conversion on; nothing is said.
TEST_F(TextConversionPageTest, CcsidDescriptionsThatCannotBeOpenedLeaveTheExtensionsDisabled) {
  AddSystem("TEXTHOST", "050300");
  wire().tamper = [](const transport::CallRequest& request, transport::CallReply& reply) {
    if (request.program != "QSYS/QTQLSTCD") return;
    reply = transport::CallReply{};
    reply.status = transport::CallReply::Status::Rejected;
    reply.failureText = "no CCSID listing today";
  };
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "1", 850, {"TXT"}));
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    EXPECT_TRUE(Checked(sheet, kConversionOn));
    EXPECT_EQ(Text(sheet, kCcsidText), u"");
    EXPECT_FALSE(Enabled(sheet, kExtension));
    EXPECT_FALSE(Enabled(sheet, kExtensionList));
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(Boxes().empty());
}

// A CCSID the host does not describe gets the stand-in text of HKRUNMRI.DLL.
TEST_F(TextConversionPageTest, ACcsidWithoutDescriptionShowsTheStandIn) {
  AddSystem("TEXTHOST", "050300");
  ASSERT_TRUE(HostDescription(u"TEXTHOST", 4242).empty());
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "1", 4242, {"TXT"}));
  HMODULE mri = LoadLibraryW(CString(PcMessageLibraryDirectory()) + _T("HKRUNMRI.DLL"));
  ASSERT_NE(mri, nullptr);
  WCHAR standIn[256] = {};
  LoadStringW(mri, 4942, standIn, 256);
  FreeLibrary(mri);
  ASSERT_NE(standIn[0], 0);
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    EXPECT_EQ(Text(sheet, kCcsidText), std::u16string(u"4242 - ") + standIn);
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(TextConversionPageTest, RightToLeftDisplayMarksTheSeparator) {
  testsupport::SetConsoleDword(kDisplaySettingsKey, kRightToLeftValue, 1);
  AddSystem("TEXTHOST", "050300");
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "1", 0, {"TXT"}));
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    EXPECT_EQ(Text(sheet, kCcsidText),
              std::u16string(u"0\u200E\u200F - \u200F\u200E") + String(45).GetString());
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  testsupport::SetConsoleDword(kDisplaySettingsKey, kRightToLeftValue, 0);
}

TEST_F(TextConversionPageTest, AnOlderHostTypesTheCcsidAndEnablesItOnlyAfterTheCheckBoxIsSwitched) {
  AddSystem("OLDTEXT", "040500");
  OpenShare("OLDTEXT", FileShare("TEXTS", "/texts", "2", 850, {"TXT", "CSV"}));
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    EXPECT_TRUE(Checked(sheet, kConversionOn));
    EXPECT_EQ(Text(sheet, kCcsidEntry), u"850");
    for (int id : {kOption1, kOption2, kCcsidText, kChooseCcsid}) EXPECT_FALSE(Visible(sheet, id)) << id;
    EXPECT_FALSE(Enabled(sheet, kCcsidEntry));
    ASSERT_TRUE(Hands::Click(Control(sheet, kConversionOn)));
    EXPECT_FALSE(Enabled(sheet, kCcsidEntry));
    EXPECT_FALSE(Enabled(sheet, kExtension));
    EXPECT_EQ(GetFocus(), Control(sheet, kConversionOn));
    ASSERT_TRUE(Hands::Click(Control(sheet, kConversionOn)));
    EXPECT_TRUE(Enabled(sheet, kCcsidEntry));
    EXPECT_TRUE(Enabled(sheet, kExtension));
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

// Below 050100 the CCSID comes from the combo box: its preset entry is 0, typed digits are read
// as a number up to the first other character, anything else is 0.
TEST_F(TextConversionPageTest, AnOlderHostSavesTheCcsidAsTyped) {
  AddSystem("OLDTEXT", "040500");
  struct Case {
    const char* share;
    const char16_t* typed;  // null: the preset entry chosen
    int saved;
  };
  for (const Case& c : {Case{"PRESET", nullptr, 0}, Case{"TYPED", u"37", 37},
                        Case{"SIGNED", u" +37x", 37}, Case{"LETTERS", u"abc", 0}}) {
    OpenShare("OLDTEXT", FileShare(c.share, "/texts", "1", 500, {"TXT"}));
    Then([&](HWND sheet) {
      ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
      ASSERT_TRUE(Hands::Click(Control(sheet, kConversionOn)));
      ASSERT_TRUE(Hands::Click(Control(sheet, kConversionOn)));
      HWND combo = Control(sheet, kCcsidEntry);
      if (c.typed == nullptr) {
        ASSERT_TRUE(Hands::ChooseComboEntry(combo, 0));
        EXPECT_EQ(Text(sheet, kCcsidEntry), String(40).GetString());
      } else {
        ASSERT_TRUE(Hands::ReplaceText(combo, c.typed));
      }
      ASSERT_TRUE(Sheet::PressOk(sheet));
    });
    EXPECT_EQ(Run(), 1) << c.share;
    EXPECT_EQ(StoredShare("OLDTEXT", c.share).textConversionCcsid, c.saved) << c.share;
  }
}

TEST_F(TextConversionPageTest, CcsidZeroOnANewerHostShowsTheDefaultNameAndSavesZero) {
  AddSystem("TEXTHOST", "050300");
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "1", 0, {"TXT"}));
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    EXPECT_EQ(Text(sheet, kCcsidText), std::u16string(u"0 - ") + String(45).GetString());
    // The option changes, so the change is sent with the CCSID the page read back.
    ASSERT_TRUE(Hands::Click(Control(sheet, kOption2)));
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  const simhost::ShareRecord stored = StoredShare("TEXTHOST", "TEXTS");
  EXPECT_EQ(stored.textConversion, "2");
  EXPECT_EQ(stored.textConversionCcsid, 0);
}

TEST_F(TextConversionPageTest, AddRefusesAnEmptyOrListedExtensionAndKeepsLeadingBlanks) {
  AddSystem("TEXTHOST", "050300");
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "1", 0, {"TXT"}));
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    HWND page = Sheet::CurrentPage(sheet);
    struct Case {
      const char16_t* typed;
      std::u16string warning;  // empty: added
    };
    for (const Case& c : {Case{u"   ", String(44).GetString()},
                          Case{u"txt  ", String(42, _T("txt")).GetString()},
                          Case{u" log  ", u""}}) {
      const std::size_t boxes = Boxes().size();
      ASSERT_TRUE(Hands::ReplaceText(Control(sheet, kExtension), c.typed));
      ASSERT_TRUE(Hands::PressButton(page, kAdd));
      if (c.warning.empty()) {
        EXPECT_EQ(Boxes().size(), boxes);
        EXPECT_EQ(Text(sheet, kExtension), u"");
      } else {
        ASSERT_EQ(Boxes().size(), boxes + 1);
        EXPECT_EQ(Boxes().back(), c.warning);
      }
      EXPECT_EQ(GetFocus(), Control(sheet, kExtension));
      // A blank entry stays in the edit, so Add stays as the typing left it.
      if (c.typed != std::u16string_view(u"   ")) {
        EXPECT_FALSE(Enabled(sheet, kAdd));
      }
    }
    EXPECT_THAT(Rows(sheet), ElementsAre(u"TXT", u" log"));
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(TextConversionPageTest, RemoveDeletesExactlyTheSelectedRows) {
  AddSystem("TEXTHOST", "050300");
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "1", 0, {"A", "B", "C", "D", "E"}));
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    HWND list = Control(sheet, kExtensionList);
    ASSERT_TRUE(Hands::SelectListRow(list, 0));
    ASSERT_TRUE(Hands::SelectListRow(list, 2, Hands::kControl));
    ASSERT_TRUE(Hands::SelectListRow(list, 3, Hands::kControl));
    EXPECT_TRUE(Enabled(sheet, kRemove));
    ASSERT_TRUE(Hands::PressButton(Sheet::CurrentPage(sheet), kRemove));
    EXPECT_THAT(Rows(sheet), ElementsAre(u"B", u"E"));
    EXPECT_FALSE(Enabled(sheet, kRemove));
    EXPECT_EQ(GetFocus(), list);
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_THAT(StoredShare("TEXTHOST", "TEXTS").extensions, ElementsAre("B", "E"));
}

TEST_F(TextConversionPageTest, ANewSharesPageReadsNothingAndLeavesWithConversionOff) {
  AddSystem("TEXTHOST", "050300");
  ASSERT_TRUE(host().AddDirectory("TEXTHOST", "/fresh").ok());
  AddBothPages(u"TEXTHOST", 1);
  ClearCalls();
  Then([&](HWND sheet) {
    // The file share page lets the user go only with a name and a path.
    ASSERT_TRUE(Hands::TypeText(Control(sheet, kShareName), u"FRESH"));
    ASSERT_TRUE(Hands::TypeText(Control(sheet, kPath), u"/fresh"));
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    ASSERT_EQ(Sheet::CurrentPageIndex(sheet), kConversionPage);
    EXPECT_EQ(Calls("QSYS/QZLSOLST"), 0);
    EXPECT_EQ(Text(sheet, kCcsidText), std::u16string(u"0 - ") + String(45).GetString());
    EXPECT_TRUE(Enabled(sheet, kConversionOn));
    EXPECT_TRUE(Enabled(sheet, kChooseCcsid));
    for (int id : {kOption1, kOption2, kCcsidText, kExtension, kAdd, kRemove, kExtensionList}) {
      EXPECT_FALSE(Enabled(sheet, id)) << id;
    }
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, 0));
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  const simhost::ShareRecord stored = StoredShare("TEXTHOST", "FRESH");
  EXPECT_EQ(stored.textConversion, "0");
  EXPECT_EQ(stored.textConversionCcsid, 0);
  EXPECT_TRUE(stored.extensions.empty());
}

TEST_F(TextConversionPageTest, LeavingWithConversionOnAndNoExtensionIsRefused) {
  AddSystem("TEXTHOST", "050300");
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "1", 0, {"TXT"}));
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    ASSERT_TRUE(Hands::SelectListRow(Control(sheet, kExtensionList), 0));
    ASSERT_TRUE(Hands::PressButton(Sheet::CurrentPage(sheet), kRemove));
    EXPECT_EQ(GetFocus(), Control(sheet, kExtension));  // no rows left, conversion on
    Sheet::SwitchToPage(sheet, 0);
    EXPECT_EQ(Sheet::CurrentPageIndex(sheet), kConversionPage);
    EXPECT_THAT(Boxes(), ElementsAre(String(44).GetString()));
    EXPECT_EQ(GetFocus(), Control(sheet, kExtension));
    ASSERT_TRUE(Sheet::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));
    EXPECT_EQ(Boxes().size(), 2u);
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Calls(kChangeFileShare), 0);
}

// The CCSID selection dialog comes from HKRUNMRI.DLL; while it is shown the command guard stands
// aside; the entry chosen is shown and, once the page is left, sent.
TEST_F(TextConversionPageTest, ChoosingACcsidShowsTheChosenEntryAndSendsItsNumber) {
  AddSystem("TEXTHOST", "050300");
  OpenShare("TEXTHOST", FileShare("TEXTS", "/texts", "1", 0, {"TXT"}));
  std::u16string chosen;
  Then([&](HWND sheet) {
    ASSERT_TRUE(Sheet::SwitchToPage(sheet, kConversionPage));
    presenter().ScriptInput([&](HWND dialog) {
      EXPECT_FALSE(ConsoleCommandActive());
      HWND list = GetDlgItem(dialog, IDC_CCSID_SELECTION_LIST);
      const int rows = testsupport::ListRowCount(list);
      for (int row = 0; row < rows && chosen.empty(); ++row) {
        const std::u16string text = testsupport::ListCellText(list, row);
        if (text.starts_with(u"37")) {
          ASSERT_TRUE(Hands::SelectListRow(list, row));
          chosen = text;
        }
      }
      ASSERT_FALSE(chosen.empty()) << "the host offers no CCSID 37";
      ASSERT_TRUE(Hands::PressButton(dialog, IDOK));
    });
    ASSERT_TRUE(Hands::PressButton(Sheet::CurrentPage(sheet), kChooseCcsid));
    EXPECT_FALSE(ConsoleCommandActive());
    EXPECT_TRUE(Text(sheet, kCcsidText).starts_with(u"37 "));
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(StoredShare("TEXTHOST", "TEXTS").textConversionCcsid, 37);
}

// Help for a control opens the topic of its id in the module's help file, the extension edit
// its label's; controls the host's layout hides have none.
TEST_F(TextConversionPageTest, HelpNamesTheControlsTopic) {
  AddSystem("OLDTEXT", "040500");
  AddSystem("TEXTHOST", "050300");
  struct Case {
    const char16_t* system;
    int control;
    int topic;  // 0: no help
  };
  for (const Case& c : {Case{u"TEXTHOST", kConversionOn, kConversionOn},
                        Case{u"TEXTHOST", kExtension, 10189}, Case{u"TEXTHOST", kCcsidEntry, 0},
                        Case{u"TEXTHOST", kCcsidText, kCcsidText}, Case{u"OLDTEXT", kCcsidText, 0},
                        Case{u"OLDTEXT", kOption1, 0}, Case{u"OLDTEXT", kCcsidEntry, kCcsidEntry}}) {
    Add(NewConversionPage(c.system, 1));
    const std::size_t before = presenter().HelpRequests().size();
    Then([&](HWND sheet) {
      AskHelp(sheet, c.control);
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0);
    SCOPED_TRACE(c.control);
    ExpectHelpTopic(before, c.topic);
  }
}

}  // namespace
}  // namespace filepages
