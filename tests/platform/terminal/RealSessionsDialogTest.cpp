// The module's own sessions dialog at the terminal: loaded by file name over the simulated host
// as a console shows it, composed into a screen, and worked with the keys a person presses
// there: F10 through the menu bar to a command, F1 on the list for its help topic, which the
// shipped help topics hold.
#include <gtest/gtest.h>

#include "platform/terminal/HelpTopics.h"
#include "platform/terminal/ScreenComposer.h"
#include "platform/terminal/TerminalKey.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "tests/module/dialogs/SessionDialogFixture.h"

namespace sessiontest {
namespace {

using RealSessionsDialogTest = SessionDialogFixture;

bool Shows(const win32::CellGrid& grid, std::u16string_view text) {
  for (int row = 0; row < grid.rows(); ++row) {
    if (grid.Row(row).find(text) != std::u16string::npos) return true;
  }
  return false;
}

TEST_F(RealSessionsDialogTest, ShowsItsColumnsRowsAndMenuBar) {
  CZLSActiveSessionList* list = MakeList(u"DEMO", u"Demo server");
  Append(list, 11, u"ALICE", u"PC-ALICE", u"192.0.2.10");
  Append(list, 12, u"BRUNO", u"PC-BRUNO", u"192.0.2.12");
  CZLSActiveSessionDialog* dialog = MakeDialog(list);
  WhileShown([&](HWND window) {
    ASSERT_TRUE(win32::HeadlessDriver::SelectListRow(SessionView(window), 1));
    win32::ComposedScreen screen = win32::ComposeScreen({window}, 100, 32);
    ASSERT_FALSE(screen.tooSmall) << screen.grid.Text();
    EXPECT_TRUE(Shows(screen.grid, u"Active Sessions"));
    EXPECT_TRUE(Shows(screen.grid, u" File  Edit  Help "));
    EXPECT_TRUE(Shows(screen.grid, u"Sessions of Demo server")) << screen.grid.Text();
    EXPECT_TRUE(Shows(screen.grid, u"User")) << screen.grid.Text();
    EXPECT_TRUE(Shows(screen.grid, u"ALICE"));
    EXPECT_TRUE(Shows(screen.grid, u"BRUNO"));
    Command(window, kClose);
  });
  EXPECT_EQ(Show(dialog), IDOK);
}

TEST_F(RealSessionsDialogTest, F10ChoosesFromTheMenuBarAndF1AsksForTheListsTopic) {
  CZLSActiveSessionList* list = MakeList();
  Append(list, 11);
  CZLSActiveSessionDialog* dialog = MakeDialog(list);
  WhileShown([&](HWND window) {
    SetFocus(SessionView(window));
    ASSERT_TRUE(win32::DeliverKey(win32::TerminalKey::Virtual(VK_F1)));
    stack_.presenter().ScriptMenuChoice(kClose);
    ASSERT_TRUE(win32::DeliverKey(win32::TerminalKey::Virtual(VK_F10)));
  });
  EXPECT_EQ(Show(dialog), IDOK) << "Close, chosen in the menu bar, came as WM_COMMAND";
  ASSERT_FALSE(stack_.presenter().TrackedMenus().empty());
  EXPECT_TRUE(stack_.presenter().TrackedMenus().back().request.menuBar);

  ASSERT_FALSE(stack_.presenter().HelpRequests().empty());
  auto topic = static_cast<std::uint32_t>(stack_.presenter().HelpRequests().front().data);
  EXPECT_EQ(topic, static_cast<std::uint32_t>(kSessionView));
  win32::HelpTopics topics = win32::HelpTopics::Load(SENDREL_HELP_TOPICS);
  EXPECT_NE(topics.Find(topic), nullptr) << "the shipped help has the topic the dialog asks for";
}

}  // namespace
}  // namespace sessiontest
