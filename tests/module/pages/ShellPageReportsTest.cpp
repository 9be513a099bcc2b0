// What a page shows beyond its controls: help, through the module's own compiled help file when
// the application names one of the product's files and through the console's help otherwise,
// for the page (the sheet's Help button) and for a control (F1); and the pending error of the
// item's system, shown once on OK with the system released afterwards.
#include <gmock/gmock.h>

#include "client/console/ConsoleHelp.h"
#include "client/console/ConsoleSystemQueries.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Help.h"
#include "platform/win32/Window.h"
#include "tests/client/support/ConsoleSettings.h"
#include "tests/module/pages/ShellPageFixture.h"
#include "tests/support/HostSetup.h"

namespace pagetest {
namespace {

using win32::HelpRequest;
using win32::HeadlessDriver;

constexpr const char16_t* kConsoleHelp = u"C:\\Console\\CONSOLE.CHM";
constexpr DWORD kContactPageTopic = 0x20000 + IDD_TEST_CONTACT_PAGE;

class ShellPageReportsTest : public ShellPageFixture {
 protected:
  void SetUp() override {
    ShellPageFixture::SetUp();
    testsupport::SetConsoleText(kHelpSettingsKey, kHelpFileValue, kConsoleHelp);
  }

  // The help requests of a sheet of the Contact page in which the person presses the sheet's
  // Help button and then F1 in the name field.
  std::vector<HelpRequest> HelpOfContactPage() {
    EXPECT_TRUE(Add(NewContact(DataObject(u""))));
    Then([](HWND sheet) {
      ASSERT_TRUE(Driver::PressHelp(sheet));
      HWND name = GetDlgItem(Driver::CurrentPage(sheet), IDC_TEST_NAME);
      ASSERT_TRUE(HeadlessDriver::Click(name));
      ASSERT_TRUE(HeadlessDriver::PressKey(VK_F1));
      ASSERT_TRUE(Driver::PressCancel(sheet));
    });
    Run();
    return presenter().HelpRequests();
  }
};

TEST_F(ShellPageReportsTest, HelpGoesToTheModulesFileOnlyWhenItIsOneOfTheProductsFiles) {
  struct Case {
    const char16_t* helpFile;
    bool moduleHelp;
  };
  const Case cases[] = {
      {u"C:\\Program Files\\Sendrel\\mri\\HKRUNZLS.CHM", true},
      {u"/opt/sendrel/mri/hkrunzls.chm", true},
      {u"HkRunZls.Chm", true},
      {u"C:\\help\\hkrunplf.chm", true},
      {u"C:\\help\\HKRUNINF.CHM", true},
      {u"C:\\help\\hkrunipl.chm", true},
      {u"C:\\help\\hkrunnav.chm", true},
      {u"C:\\help\\HKRUNZLS.HLP", false},
      {u"C:\\help\\other.chm", false},
      {u"C:\\hkrunzls.chm\\", false},  // a folder of that name
      {nullptr, false},
  };
  for (const Case& c : cases) {
    const std::u16string named = c.helpFile != nullptr ? c.helpFile : u"(none)";
    SetHelpFile(c.helpFile);
    presenter().Clear();
    const std::vector<HelpRequest> requests = HelpOfContactPage();
    ASSERT_EQ(requests.size(), 2u) << testing::PrintToString(named);
    const std::u16string expectedFile = c.moduleHelp ? c.helpFile : kConsoleHelp;
    const DWORD topics[] = {kContactPageTopic, IDC_TEST_NAME};
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(requests[i].viewer, HelpRequest::Viewer::kHtmlHelp);
      EXPECT_EQ(requests[i].file, expectedFile) << testing::PrintToString(named);
      EXPECT_EQ(requests[i].command, HH_HELP_CONTEXT);
      EXPECT_EQ(requests[i].data, topics[i]) << testing::PrintToString(named);
    }
  }
}

TEST_F(ShellPageReportsTest, ThePendingErrorOfTheSystemIsShownOnceOnOkAndTheSystemReleased) {
  testsupport::AddSystem(host(), "ERRSYS", "050300");
  ConsoleDataObject* item = DataObject(u"errsys");
  ASSERT_TRUE(Add(NewContact(item)));
  ASSERT_TRUE(Add(NewDelivery(item)));
  HWND sheetWindow = nullptr;
  Then([&](HWND sheet) {
    sheetWindow = sheet;
    ASSERT_TRUE(Driver::SwitchToPage(sheet, 1));
    ConsoleSystemHandle system = ConsoleFindSystem(u"ERRSYS");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->hostSystem(), nullptr);
    system->SetPendingError(PcErrorRecord::WithText(u"Share PAYROLL was not changed."));
    ASSERT_TRUE(Driver::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);

  const auto& boxes = presenter().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);  // the second page finds nothing pending
  EXPECT_EQ(boxes[0].text, u"Share PAYROLL was not changed.");
  EXPECT_EQ(boxes[0].owner, sheetWindow);
  ConsoleSystemHandle system = ConsoleFindSystem(u"ERRSYS");
  EXPECT_FALSE(system->HasPendingError());
  EXPECT_EQ(system->hostSystem(), nullptr);  // released: the next query reaches anew
}

TEST_F(ShellPageReportsTest, NothingIsShownNorReleasedWithoutAPendingRecord) {
  testsupport::AddSystem(host(), "CALMSYS", "050300");
  struct Case {
    const char* what;
    bool marker;  // the marker of a record that could not be made is pending
  };
  for (const Case& c : {Case{"nothing pending", false}, Case{"only the marker", true}}) {
    ASSERT_TRUE(Add(NewContact(DataObject(u"CALMSYS"))));
    Then([&](HWND sheet) {
      if (c.marker) ConsoleFindSystem(u"CALMSYS")->SetPendingError(PcNoErrorRecord());
      ASSERT_TRUE(Driver::PressOk(sheet));
    });
    EXPECT_EQ(Run(), 1) << c.what;
    EXPECT_THAT(presenter().MessageBoxes(), testing::IsEmpty()) << c.what;
    EXPECT_NE(ConsoleFindSystem(u"CALMSYS")->hostSystem(), nullptr) << c.what;
  }
}

}  // namespace
}  // namespace pagetest
