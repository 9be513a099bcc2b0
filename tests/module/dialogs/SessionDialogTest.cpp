// The active sessions dialog through the module's exports, driven as a person would through the
// headless presenter and driver: what it shows (header, columns, rows, identifiers, icon),
// ending the selected sessions on the simulated host (adjacent rows, a failure in the middle,
// the identifier's bytes on the wire), the context menu, the menu bar's item state, help, and
// what the dialog and the list own.
#include <gmock/gmock.h>

#include <climits>
#include <ctime>
#include <optional>

#include "platform/extras/TextEdges.h"
#include "platform/win32/DateTimeFormat.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "tests/module/dialogs/SessionDialogFixture.h"
#include "tests/support/ScopedEnvironment.h"

namespace sessiontest {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using win32::HeadlessDriver;
using Table = std::vector<std::vector<std::u16string>>;

// Three sessions the host has on DEMO besides its seeded ones, shown in this order.
constexpr std::int64_t kFirst = 7001;
// Consecutive values differ in the last byte alone: 7001 is 0x1B59, 7002 is 0x1B5A and 7003 is
// 0x1B5B, so a call for the neighbouring session shows in the bytes sent.
constexpr std::int64_t kSecond = 7002;
constexpr std::int64_t kThird = 7003;
// An identifier the host has never heard of: ending it fails.
constexpr std::int64_t kUnknown = 7999;

// Builds the expected header moment through the user's default locale, so the comparison follows
// whatever locale the test runs under. The buffers start zeroed, so a formatting call that writes
// nothing contributes an empty text.
std::u16string DateTimeOf(const SYSTEMTIME& moment) {
  WCHAR date[64] = {};
  WCHAR time[64] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &moment, nullptr, date, 64);
  GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &moment, nullptr, time, 64);
  return std::u16string(date) + u" " + time;
}

// The process's time zone for a scope; the C library reads it again on both ends.
class LocalZone {
 public:
  // The variable has to be set before tzset runs, which the member initializer ensures.
  explicit LocalZone(const char* zone) : zone_(std::in_place, "TZ", zone) { tzset(); }
  ~LocalZone() {
    // Members are destroyed after the destructor's body, so without this explicit reset tzset
    // would read the variable while it still names the scope's zone.
    zone_.reset();
    tzset();
  }

 private:
  // Optional so that the destructor can end the environment change ahead of its own tzset call.
  std::optional<testsupport::ScopedEnvironment> zone_;
};

class SessionDialogTest : public SessionDialogFixture {
 protected:
  // A dialog over DEMO with one row per identifier, in that order.
  CZLSActiveSessionDialog* DialogOf(std::initializer_list<std::int64_t> ids) {
    // The list is handed over to the dialog, which deletes it; callers keep the dialog pointer
    // alone.
    CZLSActiveSessionList* list = MakeList();
    for (std::int64_t id : ids) Append(list, id, u"USER", u"PC", u"192.0.2.1");
    return MakeDialog(list);
  }
  // Fills the host side alone. The dialog's list is built separately, which lets a test list a
  // session the host lacks or leave one out.
  void AddThreeHostSessions() {
    AddHostSession("DEMO", kFirst, "ANNA");
    AddHostSession("DEMO", kSecond, "BEN");
    AddHostSession("DEMO", kThird, "CARL");
  }
  // The identifier is the fourth cell, so a row with fewer than four cells would be read out of
  // bounds here.
  static std::vector<std::u16string> SessionIds(HWND dialog) {
    std::vector<std::u16string> ids;
    for (const auto& row : Rows(dialog)) ids.push_back(row[3]);
    return ids;
  }
  // The first click carries no modifier and starts a new selection; the later ones hold Control
  // and add to it. The assertion needs a void function and on failure leaves this helper, not the
  // calling test.
  static void SelectRows(HWND dialog, std::initializer_list<int> rows) {
    bool first = true;
    for (int row : rows) {
      ASSERT_TRUE(HeadlessDriver::SelectListRow(SessionView(dialog), row,
                                                first ? HeadlessDriver::kNone
                                                      : HeadlessDriver::kControl));
      first = false;
    }
  }
};

TEST_F(SessionDialogTest, ShowsTheHeaderTheFourColumnsAndTheRowsInListOrder) {
  CZLSActiveSessionList* list = MakeList(u"DEMO", u"Demo server");
  Append(list, 11, u"ALICE", u"PC-ALICE", u"192.0.2.10");
  list->AddTail(nullptr);  // skipped when shown
  Append(list, 12, u"BRUNO", u"PC-BRUNO", u"2001:db8::12");
  // Copied before the dialog takes the list over, so the expected time doesn't depend on the
  // list's lifetime.
  const SYSTEMTIME made = list->creationTime;
  CZLSActiveSessionDialog* dialog = MakeDialog(list);

  // The script is registered before Show, which runs it while the dialog is up. It has to finish
  // by closing the dialog, here through the close command.
  WhileShown([&](HWND window) {
    EXPECT_EQ(HeaderLine(window), u"Sessions of Demo server as of " + DateTimeOf(made));
    EXPECT_THAT(Headings(window),
                ElementsAre(u"User", u"Workstation", u"Workstation address", u"Session ID"));
    RECT client{};
    GetClientRect(SessionView(window), &client);
    // Whole-number division drops the remainder: a client width of 403 gives four columns of 100
    // and leaves 3 pixels over.
    const int quarter = (client.right - client.left) / 4;
    EXPECT_THAT(ColumnWidths(window), ElementsAre(quarter, quarter, quarter, quarter));
    EXPECT_EQ(Rows(window), (Table{{u"ALICE", u"PC-ALICE", u"192.0.2.10", u"11"},
                                  {u"BRUNO", u"PC-BRUNO", u"2001:db8::12", u"12"}}));
    EXPECT_NE(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)), nullptr);
    Command(window, kClose);
  });
  // The close command ends the dialog with IDOK, while Escape ends it with IDCANCEL, so the result
  // tells which way it was left.
  EXPECT_EQ(Show(dialog), IDOK);
  EXPECT_EQ(stack_.CallsOf("QSYS/QZLSENSS"), 0) << "showing ends nothing";
}

TEST_F(SessionDialogTest, IdentifiersAreShownAsSignedDecimalsInFull) {
  struct Case {
    std::int64_t id;
    std::u16string text;
  };
  // 4294967296 is 2^32, whose low 32 bits are zero, so a 32-bit conversion would show "0".
  // LLONG_MIN has no positive counterpart, so formatting by negating first would overflow.
  const Case cases[] = {{0, u"0"},
                        {4294967296, u"4294967296"},
                        {-42, u"-42"},
                        {1234567890123456789, u"1234567890123456789"},
                        {LLONG_MAX, u"9223372036854775807"},
                        {LLONG_MIN, u"-9223372036854775808"}};
  CZLSActiveSessionList* list = MakeList();
  for (const Case& c : cases) Append(list, c.id);
  CZLSActiveSessionDialog* dialog = MakeDialog(list);
  WhileShown([&](HWND window) {
    const std::vector<std::u16string> shown = SessionIds(window);
    // The sizes must agree before the loop indexes both sequences. A failed assertion leaves the
    // lambda, not the whole test.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t index = 0; index < shown.size(); ++index) {
      EXPECT_EQ(shown[index], cases[index].text) << cases[index].id;
    }
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Show(dialog), IDCANCEL);
}

TEST_F(SessionDialogTest, AnEmptyListShowsTheHeaderAndEmptyColumnsAndEndsNothing) {
  CZLSActiveSessionDialog* dialog = MakeDialog(MakeList(u"DEMO", u"Nobody"));
  WhileShown([&](HWND window) {
    EXPECT_THAT(win32::Utf16ToUtf8(HeaderLine(window)), HasSubstr("Sessions of Nobody as of "));
    EXPECT_EQ(Headings(window).size(), 4u);
    EXPECT_TRUE(Rows(window).empty());
    // The command is sent straight to the dialog, so its handler has to cope with an empty
    // selection by itself, whatever state the menu item is in.
    Command(window, kEndSessions);
    RECT client{};
    GetClientRect(SessionView(window), &client);
    HeadlessDriver::RightClickAt(SessionView(window), POINT{client.right / 2, client.bottom / 2});
    Command(window, kClose);
  });
  EXPECT_EQ(Show(dialog), IDOK);
  EXPECT_EQ(stack_.CallsOf("QSYS/QZLSENSS"), 0);
  EXPECT_TRUE(stack_.presenter().TrackedMenus().empty()) << "no row selected, no menu";
  EXPECT_TRUE(stack_.presenter().MessageBoxes().empty());
}

TEST_F(SessionDialogTest, TwoAdjacentRowsBothEndAndTheRowAfterThemIsUntouched) {
  AddThreeHostSessions();
  // The two commands must behave alike, so the same steps run for both, with a new dialog in each
  // pass.
  for (UINT command : {kEndSessions, kEndSelectedSessions}) {
    SCOPED_TRACE(command);
    CZLSActiveSessionDialog* dialog = DialogOf({kFirst, kSecond, kThird});
    WhileShown([&](HWND window) {
      // Adjacent rows are the delicate case: once row 0 is removed, 7002 moves up to index 0 and
      // 7003 to index 1. Ending by the old indexes would skip 7002 and hit 7003.
      SelectRows(window, {0, 1});
      Command(window, command);
      // Command returns after the rows have been handled, so the table can be checked at once
      // within the same script.
      EXPECT_THAT(SessionIds(window), ElementsAre(u"7003"));
      EXPECT_TRUE(SelectedRows(window).empty());
      Command(window, kClose);
    });
    EXPECT_EQ(Show(dialog), IDOK);
    EXPECT_FALSE(HostHasSession("DEMO", kFirst));
    EXPECT_FALSE(HostHasSession("DEMO", kSecond));
    EXPECT_TRUE(HostHasSession("DEMO", kThird));
    EXPECT_EQ(stack_.CallsOf("QSYS/QZLSENSS"), 2);
    EXPECT_TRUE(stack_.presenter().MessageBoxes().empty());
    Delete(dialog);
    // The second command meets a host without the first two sessions: put them back.
    AddHostSession("DEMO", kFirst, "ANNA");
    AddHostSession("DEMO", kSecond, "BEN");
    // The call count is checked against 2 in both passes; without clearing the log the second pass
    // would count 4.
    stack_.ClearLog();
  }
}

TEST_F(SessionDialogTest, AFailedCallInTheMiddleKeepsItsRowSelectedAndTheOthersEnd) {
  AddThreeHostSessions();
  // The middle identifier is in the dialog's list but not on the host. As big-endian bytes 7001
  // ends in 1B 59, 7999 in 1F 3F and 7003 in 1B 5B, which are the endings expected below.
  CZLSActiveSessionDialog* dialog = DialogOf({kFirst, kUnknown, kThird});
  WhileShown([&](HWND window) {
    SelectRows(window, {0, 1, 2});
    Command(window, kEndSessions);
    // Rows 0 and 2 go away, so the failed one, selected at index 1, is now at index 0 and must
    // have kept its selection through the move.
    EXPECT_THAT(SessionIds(window), ElementsAre(u"7999"));
    EXPECT_THAT(SelectedRows(window), ElementsAre(0)) << "the failed row stays selected";
    Command(window, kClose);
  });
  EXPECT_EQ(Show(dialog), IDOK);
  // Every noted row was tried once, in row order, the failure in between included.
  EXPECT_THAT(EndCallIdentifiers(),
              ElementsAre(ElementsAre(0, 0, 0, 0, 0, 0, 0x1B, 0x59),
                          ElementsAre(0, 0, 0, 0, 0, 0, 0x1F, 0x3F),
                          ElementsAre(0, 0, 0, 0, 0, 0, 0x1B, 0x5B)));
  EXPECT_FALSE(HostHasSession("DEMO", kFirst));
  EXPECT_FALSE(HostHasSession("DEMO", kThird));
  EXPECT_TRUE(HostHasSession("DEMO", kSecond)) << "never selected";
  // Three calls with one failure give one message box; the successful ones report nothing.
  ASSERT_EQ(stack_.presenter().MessageBoxes().size(), 1u);
  EXPECT_THAT(win32::Utf16ToUtf8(stack_.presenter().MessageBoxes()[0].text), HasSubstr("CPFB6B0"));
  // The error record still held is deleted with the dialog (the leak check would tell).
  Delete(dialog);
}

TEST_F(SessionDialogTest, TheIdentifierGoesToTheHostMostSignificantByteFirst) {
  struct Case {
    std::int64_t id;
    std::vector<std::uint8_t> wire;
  };
  // 2^32 puts its single 1 in the fourth byte, which shows that the upper half is sent. Eight
  // different bytes reveal any swapped pair, and -2 checks that the sign fills the upper bytes.
  const Case cases[] = {
      {4294967296, {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
      {0x0102030405060708, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
      {-2, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
  };
  CZLSActiveSessionList* list = MakeList();
  for (const Case& c : cases) {
    // The host must know the session as well, or the call would fail and the row would stay in the
    // table.
    AddHostSession("DEMO", c.id);
    Append(list, c.id);
  }
  CZLSActiveSessionDialog* dialog = MakeDialog(list);
  WhileShown([&](HWND window) {
    SelectRows(window, {0, 1, 2});
    Command(window, kEndSessions);
    EXPECT_TRUE(Rows(window).empty());
    Command(window, kClose);
  });
  Show(dialog);
  const auto sent = EndCallIdentifiers();
  // Guards the indexing below, which pairs the calls with the cases by position and so relies on
  // the calls being made in row order.
  ASSERT_EQ(sent.size(), std::size(cases));
  for (std::size_t index = 0; index < sent.size(); ++index) {
    EXPECT_EQ(sent[index], cases[index].wire) << cases[index].id;
    EXPECT_FALSE(HostHasSession("DEMO", cases[index].id));
  }
  const auto& selector = stack_.log().requests.back().parameters.at(0).data;
  EXPECT_EQ(selector.size(), 15u);
}

TEST_F(SessionDialogTest, TheContextMenuOffersEndSessionForTheSelectionAndIsKept) {
  AddThreeHostSessions();
  CZLSActiveSessionDialog* dialog = DialogOf({kFirst, kSecond, kThird});
  WhileShown([&](HWND window) {
    ASSERT_TRUE(HeadlessDriver::RightClickListRow(SessionView(window), 1));
    EXPECT_THAT(SelectedRows(window), ElementsAre(1)) << "the right click selected its row";
    ASSERT_TRUE(HeadlessDriver::RightClickListRow(SessionView(window), 1));
  });
  // The menu answers are queued before Show and used in order, one for each right click: 0 for the
  // first, the command for the second.
  stack_.presenter().ScriptMenuChoice(0);  // the first time the menu is dismissed
  stack_.presenter().ScriptMenuChoice(kEndSessions);
  // The chosen command was posted to the dialog; it is handled before the dialog asks again.
  WhileShown([&](HWND window) {
    EXPECT_THAT(SessionIds(window), ElementsAre(u"7001", u"7003"));
    Command(window, kClose);
  });
  EXPECT_EQ(Show(dialog), IDOK);

  // Read after Show has returned, when both menus have been recorded.
  const auto& menus = stack_.presenter().TrackedMenus();
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0].request.menu, menus[1].request.menu) << "made once, then kept";
  ASSERT_EQ(menus[0].items.size(), 1u);
  EXPECT_EQ(menus[0].items[0].text, u"End Session");
  EXPECT_EQ(menus[0].items[0].id, kEndSessions);
  EXPECT_TRUE(menus[0].items[0].enabled);
  // TPM_LEFTBUTTON is zero and can't be tested for, so the absence of the right-button flag is
  // what shows it.
  EXPECT_EQ(menus[0].request.flags & TPM_RIGHTBUTTON, 0u) << "tracked with the left button";
  // The cursor is read after the dialog has closed, so it is compared with the second menu, which
  // belongs to the last click made.
  POINT cursor{};
  GetCursorPos(&cursor);
  EXPECT_EQ(menus[1].request.at.x, cursor.x) << "at the mouse cursor";
  EXPECT_EQ(menus[1].request.at.y, cursor.y);
  EXPECT_FALSE(HostHasSession("DEMO", kSecond));
  EXPECT_EQ(stack_.CallsOf("QSYS/QZLSENSS"), 1);
}

TEST_F(SessionDialogTest, ARightClickOutsideTheRowsShowsNoMenu) {
  CZLSActiveSessionDialog* dialog = DialogOf({kFirst});
  WhileShown([&](HWND window) {
    RECT client{};
    GetClientRect(SessionView(window), &client);
    // Below the only row: the click clears the selection.
    HeadlessDriver::RightClickAt(SessionView(window), POINT{4, client.bottom - 4});
    EXPECT_TRUE(SelectedRows(window).empty());
    Command(window, kClose);
  });
  Show(dialog);
  EXPECT_TRUE(stack_.presenter().TrackedMenus().empty());
}

TEST_F(SessionDialogTest, ALeftClickEnablesTheMenuBarsEndItemOnlyWithASelection) {
  CZLSActiveSessionDialog* dialog = DialogOf({kFirst, kSecond});
  WhileShown([&](HWND window) {
    // Selecting a row has to enable the item, clearing the selection has to grey it, and selecting
    // again has to bring it back, so both changes of state are covered.
    ASSERT_TRUE(HeadlessDriver::SelectListRow(SessionView(window), 1));
    EXPECT_FALSE(IsEndItemGreyed(window));
    RECT client{};
    GetClientRect(SessionView(window), &client);
    // Four pixels above the bottom edge lies below the two rows, so the click hits no row and
    // clears the selection.
    HeadlessDriver::ClickAt(SessionView(window), POINT{4, client.bottom - 4});
    EXPECT_TRUE(SelectedRows(window).empty());
    EXPECT_TRUE(IsEndItemGreyed(window));
    // The item of the other menu is left as it is.
    EXPECT_EQ(GetMenuState(GetMenu(window), kEndSelectedSessions, MF_BYCOMMAND) & MF_GRAYED, 0u);
    ASSERT_TRUE(HeadlessDriver::SelectListRow(SessionView(window), 0));
    EXPECT_FALSE(IsEndItemGreyed(window));
    Command(window, kClose);
  });
  Show(dialog);
}

TEST_F(SessionDialogTest, HelpOpensTheDialogsTopicAndAControlsTopicButNotAMenus) {
  CZLSActiveSessionDialog* dialog = DialogOf({kFirst});
  WhileShown([&](HWND window) {
    Command(window, kHelpTopics);
    ASSERT_TRUE(HeadlessDriver::SelectListRow(SessionView(window), 0));  // the focus
    HeadlessDriver::PressKey(VK_F1);
    HELPINFO menuHelp{};
    menuHelp.cbSize = sizeof(menuHelp);
    menuHelp.iContextType = HELPINFO_MENUITEM;
    menuHelp.iCtrlId = static_cast<int>(kEndSessions);
    // Sent directly with a menu item as its context. The handler answers TRUE but opens nothing,
    // which is why two help requests are expected below after three attempts.
    EXPECT_EQ(SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&menuHelp)), TRUE)
        << "handled, though ignored";
    Command(window, kClose);
  });
  Show(dialog);
  const auto& help = stack_.presenter().HelpRequests();
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].data, 98342u);
  EXPECT_EQ(help[0].command, HH_HELP_CONTEXT);
  EXPECT_EQ(help[0].viewer, win32::HelpRequest::Viewer::kHtmlHelp);
  EXPECT_THAT(win32::Utf16ToUtf8(help[0].file), EndsWith("HKRUNZLS.CHM"));
  // For a control the topic number is the control's own identifier; the dialog as a whole has a
  // separate number.
  EXPECT_EQ(help[1].data, static_cast<ULONG_PTR>(kSessionView));
  EXPECT_EQ(help[1].command, HH_HELP_CONTEXT);
}

TEST_F(SessionDialogTest, ShowingAgainRebuildsTheTableFromTheList) {
  // The sessions must exist on the host, because a row leaves the table only when its call
  // succeeds.
  AddThreeHostSessions();
  CZLSActiveSessionDialog* dialog = DialogOf({kFirst, kSecond});
  WhileShown([&](HWND window) {
    SelectRows(window, {0});
    Command(window, kEndSessions);
    EXPECT_THAT(SessionIds(window), ElementsAre(u"7002"));
    Command(window, kClose);
  });
  EXPECT_EQ(Show(dialog), IDOK);
  WhileShown([&](HWND window) {
    EXPECT_THAT(SessionIds(window), ElementsAre(u"7001", u"7002"))
        << "the list still holds the ended session";
    // Four headings rather than eight: the second showing must not add its columns to those of the
    // first.
    EXPECT_EQ(Headings(window).size(), 4u);
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Show(dialog), IDCANCEL);
  // Ending a session removes its row but not its list item, so after two showings both items still
  // exist.
  EXPECT_EQ(destroyed_, 0) << "items live as long as the dialog";
}

TEST_F(SessionDialogTest, TheDialogDeletesItsListAndEveryItemOnce) {
  CZLSActiveSessionList* list = MakeList();
  Append(list, 1);
  list->AddTail(nullptr);
  Append(list, 2);
  Append(list, 3);
  CZLSActiveSessionDialog* dialog = MakeDialog(list);
  WhileShown([&](HWND window) { Command(window, kClose); });
  Show(dialog);
  // Closing the window deletes no items; that happens when the dialog object itself is deleted.
  EXPECT_EQ(destroyed_, 0);
  Delete(dialog);
  // Three of the four entries are items; the null one must be passed over without being counted.
  // The counter keeps running, so the later checks expect 4 and then 6.
  EXPECT_EQ(destroyed_, 3);

  // A dialog never shown owns its list all the same; and a list on its own owns its items.
  CZLSActiveSessionList* unshown = MakeList();
  Append(unshown, 4);
  Delete(MakeDialog(unshown));
  EXPECT_EQ(destroyed_, 4);
  CZLSActiveSessionList* alone = MakeList();
  Append(alone, 5);
  alone->AddTail(nullptr);
  Append(alone, 6);
  // No dialog has taken this list over, so the test deletes it directly.
  delete alone;
  EXPECT_EQ(destroyed_, 6);
}

TEST_F(SessionDialogTest, ADialogWithoutAListShowsAnEmptyTable) {
  CZLSActiveSessionDialog* dialog = MakeDialog(nullptr);
  WhileShown([&](HWND window) {
    EXPECT_TRUE(Rows(window).empty());
    // With no list behind the table the command must still be harmless: no call reaches the host
    // and the dialog stays open for the close command.
    Command(window, kEndSessions);
    Command(window, kClose);
  });
  EXPECT_EQ(Show(dialog), IDOK);
  EXPECT_EQ(stack_.CallsOf("QSYS/QZLSENSS"), 0);
}

TEST_F(SessionDialogTest, TheHeaderShowsWhenTheListWasMadeNotWhenItIsShown) {
  testsupport::ScopedEnvironment german("LC_ALL", "de_DE.UTF-8");
  SYSTEMTIME before{};
  SYSTEMTIME after{};
  CZLSActiveSessionList* list = nullptr;
  {
    // In a POSIX TZ value the offset is what must be added to local time to get UTC, so the minus
    // sign means ahead: at 12:00 UTC this zone shows 22:00.
    LocalZone ahead("UTC-10");  // ten hours ahead of UTC while the list is made
    // Readings on both sides of the construction allow for the hour or the day turning in between;
    // matching either one is enough.
    GetLocalTime(&before);
    list = MakeList(u"DEMO", u"Morning");
    GetLocalTime(&after);
  }
  const SYSTEMTIME made = list->creationTime;
  EXPECT_TRUE(made.wHour == before.wHour || made.wHour == after.wHour)
      << "the local time of the construction";
  EXPECT_TRUE(made.wDay == before.wDay || made.wDay == after.wDay);

  // The earlier zone ended with its block, so the same instant now reads ten hours less, for
  // example 12:00 instead of 22:00.
  LocalZone later("UTC+0");  // shown ten hours "later"
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // If the two hours were equal, a header showing the current time could pass unnoticed, so the
  // test stops here unless they differ.
  ASSERT_NE(now.wHour, made.wHour);
  CZLSActiveSessionDialog* dialog = MakeDialog(list);
  WhileShown([&](HWND window) {
    // The German short date and the time without seconds.
    WCHAR date[16] = {};
    WCHAR time[16] = {};
    // The patterns are spelled out instead of using DateTimeOf, so the expected text is fixed as
    // German and doesn't follow the locale's default format.
    GetDateFormatW(LOCALE_USER_DEFAULT, 0, &made, u"dd.MM.yyyy", date, 16);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &made, u"HH:mm", time, 16);
    EXPECT_EQ(HeaderLine(window),
              u"Sessions of Morning as of " + std::u16string(date) + u" " + time);
    Command(window, kClose);
  });
  Show(dialog);
}

}  // namespace
}  // namespace sessiontest
