// The screens the terminal presenter composes from real dialogs: the file share page against
// its golden screen, and what a person must be able to see: disabled, hidden, read-only and
// focused controls, a list's columns and selected rows, an open drop-down, a terminal too
// small, and clicks that land on the control drawn under them.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/terminal/TerminalKey.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"
#include "tests/platform/terminal/TerminalFixture.h"
#include "tests/resources/TestPageIds.h"

namespace terminaltest {
namespace {

using win32::CellGrid;
using win32::ComposedScreen;

using ScreenTest = TerminalFixture;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool AllCells(const CellGrid& grid, POINT at, int width, unsigned attribute) {
  for (int column = at.x; column < at.x + width; ++column) {
    const win32::Cell* cell = grid.At(column, at.y);
    if (cell == nullptr || (cell->attributes & attribute) == 0) return false;
  }
  return true;
}

// A change of the page's template shows up here as a changed screen: review it, and write the
// new golden screen with SENDREL_UPDATE_GOLDEN=1.
TEST_F(ScreenTest, FileSharePageMatchesItsGoldenScreen) {
  std::string composed;
  WithTemplateSheet(IDD_FILE_SHARE_PAGE, [&](HWND sheet) { composed = Screen(sheet, 100, 32).grid.Text(); });
  const std::string golden = SENDREL_GOLDEN_DIR "/file-share-page-100x32.txt";
  if (std::getenv("SENDREL_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << composed;
  EXPECT_EQ(composed, ReadFile(golden));
}

TEST_F(ScreenTest, ControlsStandWhereTheirTemplateUnitsSay) {
  WithOrderSheet([&](HWND sheet) {
    ComposedScreen screen = Screen(sheet);
    POINT label = Find(screen.grid, u"Name:");
    POINT email = Find(screen.grid, u"E-mail:");
    POINT field = Find(screen.grid, u"_____");
    ASSERT_GE(label.x, 0);
    // "Name:" at 7 units and its edit at 60 share the row of their middles, 53 units (13 and a
    // quarter columns, each edge rounded) apart.
    EXPECT_EQ(field.y, label.y);
    EXPECT_NEAR(field.x - label.x, 53 / 4.0, 1.0);
    EXPECT_EQ(email.x, label.x);
    EXPECT_GT(email.y, label.y);
  });
}

TEST_F(ScreenTest, DisabledHiddenReadOnlyAndFocusedControlsLookSo) {
  WithOrderSheet([&](HWND sheet) {
    ComposedScreen untouched = Screen(sheet);
    POINT apply = Find(untouched.grid, u"[ Apply ]");
    EXPECT_TRUE(AllCells(untouched.grid, apply, 9, win32::kDim)) << "a sheet's Apply waits for a change";
    HWND email = ControlOf(sheet, IDC_TEST_EMAIL);
    HWND name = ControlOf(sheet, IDC_TEST_NAME);
    SetWindowTextW(email, u"ann@example.org");
    SendMessageW(email, EM_SETREADONLY, TRUE, 0);
    ShowWindow(ControlOf(sheet, IDC_TEST_SUBSCRIBE), SW_HIDE);
    EnableWindow(ControlOf(sheet, IDC_TEST_VERIFY), FALSE);
    SetFocus(name);
    ComposedScreen screen = Screen(sheet);

    EXPECT_EQ(Find(screen.grid, u"Subscribe").x, -1) << screen.grid.Text();
    POINT verify = Find(screen.grid, u"[ Verify ]");
    EXPECT_TRUE(AllCells(screen.grid, verify, 10, win32::kDim));
    EXPECT_FALSE(AllCells(screen.grid, apply, 9, win32::kDim)) << "the changed address enabled Apply";
    EXPECT_FALSE(AllCells(screen.grid, Find(screen.grid, u"[ Cancel ]"), 10, win32::kDim));
    // A read-only edit shows its text without the typing area.
    POINT address = Find(screen.grid, u"ann@example.org");
    ASSERT_GE(address.x, 0);
    EXPECT_EQ(screen.grid.Row(address.y).find(u'_'), std::u16string::npos);
    // The cursor stands at the start of the focused, empty name field.
    POINT nameField = Find(screen.grid, u"_____");
    EXPECT_EQ(screen.grid.cursorRow(), nameField.y);
    EXPECT_EQ(screen.grid.cursorColumn(), nameField.x);
  });
}

TEST_F(ScreenTest, ListShowsItsColumnsAndSelectedRows) {
  WithSessionsWindow([&](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_SESSION_LIST);
    ASSERT_TRUE(win32::HeadlessDriver::SelectListRow(list, 1));
    ComposedScreen screen = Screen(dialog);
    POINT heading = Find(screen.grid, u"User");
    POINT workstation = Find(screen.grid, u"Workstation");
    EXPECT_EQ(heading.y, workstation.y);
    EXPECT_TRUE(AllCells(screen.grid, heading, 4, win32::kBold));
    POINT selected = Find(screen.grid, u"BO ");
    POINT other = Find(screen.grid, u"ANNA");
    EXPECT_EQ(selected.y, heading.y + 2);
    EXPECT_EQ(Find(screen.grid, u"PC-BO").x, workstation.x);
    EXPECT_TRUE(AllCells(screen.grid, selected, 20, win32::kReverse));
    EXPECT_FALSE(AllCells(screen.grid, other, 4, win32::kReverse));
    EXPECT_EQ(screen.grid.cursorRow(), selected.y) << "the focused row has the cursor";
    EXPECT_NE(Find(screen.grid, u" File  Edit  Help").x, -1) << "the menu bar";
  });
}

TEST_F(ScreenTest, OpenDropDownShowsItsEntriesOverThePage) {
  WithOrderSheet([&](HWND sheet) {
    HWND country = ControlOf(sheet, IDC_TEST_COUNTRY);
    SetFocus(country);
    EXPECT_EQ(Find(Screen(sheet).grid, u"France").x, -1);
    ASSERT_TRUE(win32::DeliverKey(win32::TerminalKey::Virtual(VK_F4)));
    ComposedScreen screen = Screen(sheet);
    POINT denmark = Find(screen.grid, u"|Denmark");
    POINT france = Find(screen.grid, u"|France");
    ASSERT_GE(france.x, 0) << screen.grid.Text();
    EXPECT_EQ(france.y, denmark.y + 1);
    EXPECT_TRUE(AllCells(screen.grid, POINT{denmark.x + 1, denmark.y}, 7, win32::kReverse));
  });
}

TEST_F(ScreenTest, TooSmallTerminalSaysSoPlainly) {
  WithOrderSheet([&](HWND sheet) {
    ComposedScreen screen = Screen(sheet, 40, 12);
    EXPECT_TRUE(screen.tooSmall);
    std::string text = screen.grid.Text();
    std::erase(text, '\n');
    EXPECT_NE(text.find("The terminal is too small for \"Order\": it needs 57 x 20, it has 40 x 12."), std::string::npos)
        << text;
    EXPECT_FALSE(Screen(sheet, 57, 20).tooSmall);
  });
}

TEST_F(ScreenTest, ClickLandsOnTheControlDrawnThere) {
  WithOrderSheet([&](HWND sheet) {
    SetWindowTextW(ControlOf(sheet, IDC_TEST_EMAIL), u"ann@example.org");  // so the page may be left
    ComposedScreen screen = Screen(sheet);
    POINT box = Find(screen.grid, u"[ ] Subscribe");
    win32::CellTarget target = screen.grid.TargetAt(box.x + 5, box.y);
    ASSERT_EQ(target.window, ControlOf(sheet, IDC_TEST_SUBSCRIBE));
    ASSERT_TRUE(win32::HeadlessDriver::ClickAt(target.window, target.client));
    EXPECT_EQ(SendMessageW(target.window, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_NE(Find(Screen(sheet).grid, u"[x] Subscribe").x, -1);

    POINT delivery = Find(screen.grid, u" Delivery ");
    target = screen.grid.TargetAt(delivery.x + 2, delivery.y);
    ASSERT_TRUE(win32::HeadlessDriver::ClickAt(target.window, target.client));
    EXPECT_NE(Find(Screen(sheet).grid, u"Street:").x, -1);
  });
}

}  // namespace
}  // namespace terminaltest
