// Working menus at the terminal: the sessions window's menu bar and a pop-up menu, read from the
// product's resource library, worked with keys and clicks as a person would.
#include <vector>

#include <gtest/gtest.h>

#include "platform/terminal/MenuTracker.h"
#include "platform/terminal/TerminalKey.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Messages.h"
#include "resources/common/ResourceIds.h"
#include "tests/platform/terminal/TerminalFixture.h"

namespace terminaltest {
namespace {

using win32::CellGrid;
using win32::MenuTracker;
using win32::TerminalEvent;
using win32::TerminalKey;

// Each test gets a freshly loaded menu bar, so a change such as graying an entry cannot reach the
// next test.
class MenuTrackerTest : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    // The base SetUp must run first, because it loads the product library that this menu is read
    // from.
    bar = LoadMenuW(product, MAKEINTRESOURCEW(IDR_ACTIVE_SESSIONS_MENU));
    ASSERT_NE(bar, nullptr);
  }
  void TearDown() override {
    // Destroying the bar also destroys its submenus, so tests that take one with GetSubMenu must
    // not destroy it themselves.
    DestroyMenu(bar);
    TerminalFixture::TearDown();
  }

  // The bar's labels as a screen draws them on row 1.
  MenuTracker Bar() {
    // This grid is scratch: only the label rectangles returned by PaintMenuBar are kept, and the
    // tracker gets them as its bar.
    CellGrid grid(80, 20);
    return MenuTracker::Bar(bar, win32::PaintMenuBar(grid, win32::ReadMenu(bar), 1, 1, 79, -1));
  }

  // Paints the tracker as the presenter does before each key, then gives it the key.
  static MenuTracker::State Press(MenuTracker& tracker, TerminalKey key, CellGrid* shown = nullptr) {
    // The copy in shown is taken before the key is handled, so it holds the result of the previous
    // key, not of this one.
    CellGrid grid(80, 20);
    tracker.Paint(grid);
    if (shown != nullptr) *shown = grid;
    return tracker.Handle(TerminalEvent::Key(key));
  }

  HMENU bar = nullptr;
};

TEST_F(MenuTrackerTest, ArrowsAlongTheBarAndIntoAMenuChooseItsCommand) {
  MenuTracker tracker = Bar();
  EXPECT_EQ(tracker.barItem(), 0);
  Press(tracker, TerminalKey::Virtual(VK_RIGHT));
  EXPECT_EQ(tracker.barItem(), 1);
  Press(tracker, TerminalKey::Virtual(VK_DOWN));
  CellGrid shown(80, 20);
  // The picture captured here is the Edit menu as Down opened it. Up then leaves the highlight on
  // the entry that Enter chooses next.
  Press(tracker, TerminalKey::Virtual(VK_UP), &shown);
  EXPECT_NE(shown.Text().find("End Selected Sessions"), std::string::npos) << shown.Text();
  EXPECT_EQ(Press(tracker, TerminalKey::Virtual(VK_RETURN)), MenuTracker::State::kChosen);
  EXPECT_EQ(tracker.chosen(), static_cast<UINT>(ID_SESSION_END_SELECTED));
}

TEST_F(MenuTrackerTest, LeftFromTheFirstMenuWrapsToTheLastAndMnemonicsChoose) {
  MenuTracker tracker = Bar();
  Press(tracker, TerminalKey::Virtual(VK_DOWN));     // File opens
  // Left from item 0 goes round to item 2, the last, and Right from there comes back to 0, so 'c'
  // is looked up in the File menu.
  Press(tracker, TerminalKey::Virtual(VK_LEFT));     // Help opens
  EXPECT_EQ(tracker.barItem(), 2);
  Press(tracker, TerminalKey::Virtual(VK_RIGHT));    // round to File
  EXPECT_EQ(Press(tracker, TerminalKey::Character(u'c')), MenuTracker::State::kChosen);
  EXPECT_EQ(tracker.chosen(), static_cast<UINT>(ID_SESSION_CLOSE));
}

TEST_F(MenuTrackerTest, SeparatorsAreSkippedAndDisabledEntriesNeverChosen) {
  HMENU file = GetSubMenu(bar, 0);
  EnableMenuItem(file, ID_SESSION_END, MF_BYCOMMAND | MF_GRAYED);
  MenuTracker tracker = MenuTracker::Popup(file, 5, 5);
  CellGrid shown(80, 20);
  // Enter on the grayed entry leaves the menu open and chooses nothing.
  EXPECT_EQ(Press(tracker, TerminalKey::Virtual(VK_RETURN), &shown), MenuTracker::State::kOpen);
  // The highlighted first entry is dimmed and reversed.
  EXPECT_EQ(shown.At(9, 6)->character, u'E');
  // Attributes are bit flags, so dim and reverse are tested separately and may both be set. The
  // popup's frame is on row 5, which puts its first entry on row 6.
  EXPECT_NE(shown.At(9, 6)->attributes & win32::kDim, 0u);
  EXPECT_NE(shown.At(9, 6)->attributes & win32::kReverse, 0u);
  Press(tracker, TerminalKey::Virtual(VK_DOWN));  // over the separator to Close
  EXPECT_EQ(Press(tracker, TerminalKey::Virtual(VK_SPACE)), MenuTracker::State::kChosen);
  EXPECT_EQ(tracker.chosen(), static_cast<UINT>(ID_SESSION_CLOSE));
}

TEST_F(MenuTrackerTest, AltWithAMnemonicOpensThatMenuOfTheBar) {
  CellGrid grid(80, 20);
  std::vector<win32::CellRect> labels = win32::PaintMenuBar(grid, win32::ReadMenu(bar), 1, 1, 79, -1);
  MenuTracker edit = MenuTracker::Bar(bar, labels, u'e');
  // The mnemonic opens Edit with its first entry highlighted, so Enter chooses without a Down
  // before it.
  EXPECT_EQ(edit.barItem(), 1);
  EXPECT_EQ(Press(edit, TerminalKey::Virtual(VK_RETURN)), MenuTracker::State::kChosen);
  EXPECT_EQ(edit.chosen(), static_cast<UINT>(ID_SESSION_END_SELECTED));
  // No label answers to 'z', so the tracker is already dismissed before any key reaches it.
  EXPECT_EQ(MenuTracker::Bar(bar, labels, u'z').state(), MenuTracker::State::kDismissed);
}

TEST_F(MenuTrackerTest, EscapeClosesTheMenuThenTheBar) {
  MenuTracker tracker = Bar();
  Press(tracker, TerminalKey::Virtual(VK_DOWN));
  // The first Escape closes only the dropped menu and the bar stays active; the second ends the
  // tracking with no command, which chosen() reports as 0.
  EXPECT_EQ(Press(tracker, TerminalKey::Virtual(VK_ESCAPE)), MenuTracker::State::kOpen);
  EXPECT_EQ(Press(tracker, TerminalKey::Virtual(VK_ESCAPE)), MenuTracker::State::kDismissed);
  EXPECT_EQ(tracker.chosen(), 0u);
}

TEST_F(MenuTrackerTest, ClickOnAnEntryChoosesItAndElsewhereDismisses) {
  MenuTracker tracker = MenuTracker::Popup(GetSubMenu(bar, 0), 5, 5);
  CellGrid grid(80, 20);
  tracker.Paint(grid);
  // Rows: frame at 5, End Session at 6, separator at 7, Close at 8.
  EXPECT_EQ(tracker.Handle(TerminalEvent::Click(false, 8, 7)), MenuTracker::State::kOpen);
  // Column 8 on row 8 is Close; the same column one row higher was the separator, which left the
  // menu open for this click.
  EXPECT_EQ(tracker.Handle(TerminalEvent::Click(false, 8, 8)), MenuTracker::State::kChosen);
  EXPECT_EQ(tracker.chosen(), static_cast<UINT>(ID_SESSION_CLOSE));

  // The first tracker has ended with a choice, so the click outside needs a new one.
  MenuTracker other = MenuTracker::Popup(GetSubMenu(bar, 0), 5, 5);
  other.Paint(grid);
  // Column 60, row 15 is still on the 80 by 20 grid but away from the popup placed at 5, 5.
  EXPECT_EQ(other.Handle(TerminalEvent::Click(false, 60, 15)), MenuTracker::State::kDismissed);
}

}  // namespace
}  // namespace terminaltest
