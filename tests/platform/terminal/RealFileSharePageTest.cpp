// The module's own file share page at the terminal, over the simulated host, as a console shows
// it: an existing share's screen (its values in the fields, the read-only name and path without
// a typing area, the hidden Browse left out, the page tabs), and the keys of a person who
// presses Enter with no name: the page's warning, then the cursor back in the name field.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/ScreenComposer.h"
#include "platform/terminal/TerminalKey.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "tests/module/pages/FilePagesFixture.h"

namespace filepages {
namespace {

using RealFileSharePageTest = FilePagesTest;

// The row of the screen holding the text, or -1.
int RowOf(const win32::CellGrid& grid, std::u16string_view text) {
  for (int row = 0; row < grid.rows(); ++row) {
    if (grid.Row(row).find(text) != std::u16string::npos) return row;
  }
  return -1;
}

TEST_F(RealFileSharePageTest, AnExistingShareShowsItsValuesAndTabs) {
  AddShare("DEMO", FileShare("DOCS", "/data/docs"));
  ASSERT_EQ(Lookup(u"DEMO", u"DOCS"), 1);
  AddBothPages(u"DEMO", 2);
  Then([&](HWND sheet) {
    win32::ComposedScreen screen = win32::ComposeScreen({sheet}, 100, 32);
    ASSERT_FALSE(screen.tooSmall);
    int name = RowOf(screen.grid, u"DOCS ");
    ASSERT_GE(name, 0) << screen.grid.Text();
    EXPECT_EQ(screen.grid.Row(name).find(u"__"), std::u16string::npos) << "a read-only name has no typing area";
    EXPECT_GE(RowOf(screen.grid, u"/data/docs"), 0);
    EXPECT_GE(RowOf(screen.grid, u"Share DOCS____"), 0) << "the description can be typed in";
    EXPECT_EQ(RowOf(screen.grid, u"Browse"), -1) << "the hidden Browse button";
    EXPECT_GE(RowOf(screen.grid, u"[File Share]  Text Conversion"), 0) << screen.grid.Text();
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(RealFileSharePageTest, EnterWithoutANameWarnsAndPutsTheCursorBackInTheField) {
  Add(NewFilePage(u"DEMO", 1));
  const std::size_t boxes = Boxes().size();
  Then([&](HWND sheet) {
    SetFocus(Control(sheet, kPath));
    ASSERT_TRUE(win32::DeliverKey(win32::TerminalKey::Virtual(VK_RETURN)));
    ASSERT_TRUE(IsWindow(sheet) && IsWindowVisible(sheet)) << "the page refused to close";
    win32::ComposedScreen screen = win32::ComposeScreen({sheet}, 100, 32);
    int label = RowOf(screen.grid, u"Share name:");
    ASSERT_GE(label, 0);
    EXPECT_EQ(screen.grid.cursorRow(), label);
    EXPECT_EQ(GetFocus(), Control(sheet, kShareName));
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Boxes().size(), boxes + 1) << "one warning";
}

}  // namespace
}  // namespace filepages
