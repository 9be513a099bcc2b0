// The key table: what a key at the terminal becomes, by the control that has the focus. Each
// row names the key as ncurses reports it, the control, the message that reaches that control
// (a key the dialog manager or the sheet takes is offered to the control in WM_GETDLGCODE, as
// Windows offers it; the sheet's page keys never reach it), and what the dialog then does.
#include <curses.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/terminal/CursesKeys.h"
#include "platform/terminal/TerminalKey.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Prsht.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"
#include "tests/platform/terminal/TerminalFixture.h"
#include "tests/resources/TestPageIds.h"

namespace terminaltest {
namespace {

// A code the terminal defines for a sequence its description lacks (CursesTerminal does so).
constexpr int kControlPageDownCode = KEY_MAX + 1;
// Escape arrives as a plain character and not as a curses KEY_ code, so its row has keyCode false.
constexpr int kEscape = 0x1B;
// The sessions window's context menu command (DemoDialogs.cpp).
constexpr UINT kContextEndSession = 40001;

// The key messages that reached the recorded control, with the shift and control state then.
struct Arrived {
  UINT message;
  WPARAM wParam;
  bool shift;
  bool control;
};

std::vector<Arrived>& Log() {
  static std::vector<Arrived> log;
  return log;
}
// The window procedure that each recorded control had before; Recorder hands its messages on to
// it.
std::map<HWND, WNDPROC>& Originals() {
  static std::map<HWND, WNDPROC> originals;
  return originals;
}

// A key's own messages; the modifiers held down before it are left out.
bool IsKeyMessage(UINT message, WPARAM key) {
  bool modifier = key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU;
  // A character message carries a character code, not a virtual key, so the modifier test must not
  // apply to it: Ctrl+P is character 0x10, the same number as VK_SHIFT.
  bool character = message == WM_CHAR || message == WM_SYSCHAR;
  return character || ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && !modifier);
}

// Stands in for a control's window procedure. It notes key messages and then passes everything on
// unchanged, so the control still acts and the row's effect can be checked. The bit 0x8000 of
// GetKeyState means the key is down; the low bit is a toggle state.
LRESULT CALLBACK Recorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  // With a null lParam the dialog manager asks in general what the control wants; otherwise lParam
  // points to the key message on offer. A key that is offered and then delivered is therefore
  // logged twice.
  if (message == WM_GETDLGCODE && lParam != 0) {
    const MSG* offered = reinterpret_cast<const MSG*>(lParam);
    if (IsKeyMessage(offered->message, offered->wParam)) Log().push_back({offered->message, offered->wParam, shift, control});
  } else if (IsKeyMessage(message, wParam)) {
    Log().push_back({message, wParam, shift, control});
  }
  return CallWindowProcW(Originals()[window], window, message, wParam, lParam);
}

// Starts a fresh log and puts Recorder in front of the control's procedure. Call it once for a
// control: a second call would save Recorder as its own original, and the next message would
// recurse without end.
void Record(HWND control) {
  Log().clear();
  Originals()[control] = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Recorder)));
}

enum class Dialog { kOrder, kSessions };

using Effect = std::function<void(HWND dialog, win32::HeadlessPresenter& presenter)>;

// One key press and what must come of it. `value`, `keyCode` and `alt` are the input to
// CursesKeys::Decode, `dialog` and `focus` say where the key lands, and the fields from `message`
// to `control` describe the first log entry. `name` becomes part of the test's name, so it has to
// be unique and made of letters and digits.
struct Row {
  const char* name;
  int value;
  bool keyCode;
  bool alt;
  Dialog dialog;
  int focus;
  UINT message;  // 0: the sheet takes the key before any control sees it
  WPARAM wParam;
  bool shift;
  bool control;
  Effect effect;
  UINT menuChoice = 0;  // what a person chooses in a menu the key opens
};

// The order sheet's controls are children of the current page, not of the sheet, so looking one up
// by id has to start here.
HWND FocusedPage(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }
int FocusId() { return GetDlgCtrlID(GetFocus()); }
HWND List(HWND dialog) { return GetDlgItem(dialog, IDC_SESSION_LIST); }
int ListCount(HWND dialog) { return static_cast<int>(SendMessageW(List(dialog), LVM_GETITEMCOUNT, 0, 0)); }

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"Tab", '\t', false, false, Dialog::kOrder, IDC_TEST_NAME, WM_KEYDOWN, VK_TAB, false, false,
       [](HWND, win32::HeadlessPresenter&) { EXPECT_EQ(FocusId(), IDC_TEST_EMAIL); }},
      {"ShiftTab", KEY_BTAB, true, false, Dialog::kOrder, IDC_TEST_EMAIL, WM_KEYDOWN, VK_TAB, true, false,
       [](HWND, win32::HeadlessPresenter&) { EXPECT_EQ(FocusId(), IDC_TEST_NAME); }},
      {"Letter", 'a', false, false, Dialog::kOrder, IDC_TEST_NAME, WM_CHAR, 'a', false, false,
       [](HWND sheet, win32::HeadlessPresenter&) {
         WCHAR text[8] = {};
         GetDlgItemTextW(FocusedPage(sheet), IDC_TEST_NAME, text, 8);
         EXPECT_EQ(std::u16string(text), u"a");
       }},
      {"SpaceOnCheckBox", ' ', false, false, Dialog::kOrder, IDC_TEST_SUBSCRIBE, WM_KEYDOWN, VK_SPACE, false, false,
       [](HWND sheet, win32::HeadlessPresenter&) {
         EXPECT_EQ(IsDlgButtonChecked(FocusedPage(sheet), IDC_TEST_SUBSCRIBE), BST_CHECKED);
       }},
      {"DownInComboBox", KEY_DOWN, true, false, Dialog::kOrder, IDC_TEST_COUNTRY, WM_KEYDOWN, VK_DOWN, false, false,
       [](HWND sheet, win32::HeadlessPresenter&) {
         // One Down moves the choice from the first entry, index 0, to the second.
         EXPECT_EQ(SendDlgItemMessageW(FocusedPage(sheet), IDC_TEST_COUNTRY, CB_GETCURSEL, 0, 0), 1);
       }},
      {"AltMnemonic", 'e', false, true, Dialog::kOrder, IDC_TEST_NAME, WM_SYSKEYDOWN, 'E', false, false,
       [](HWND, win32::HeadlessPresenter&) { EXPECT_EQ(FocusId(), IDC_TEST_EMAIL); }},
      {"EscapeCancels", kEscape, false, false, Dialog::kOrder, IDC_TEST_NAME, WM_KEYDOWN, VK_ESCAPE, false, false,
       [](HWND sheet, win32::HeadlessPresenter&) { EXPECT_FALSE(IsWindowVisible(sheet)); }},
      {"F1AsksHelpForTheControl", KEY_F(1), true, false, Dialog::kOrder, IDC_TEST_EMAIL, WM_KEYDOWN, VK_F1, false,
       false,
       [](HWND, win32::HeadlessPresenter& presenter) {
         // back() on an empty vector is undefined, hence the ASSERT first. It leaves this lambda,
         // not the whole test.
         ASSERT_FALSE(presenter.HelpRequests().empty());
         EXPECT_EQ(presenter.HelpRequests().back().data, static_cast<ULONG_PTR>(IDC_TEST_EMAIL));
       }},
      {"ControlPageDownNextPage", kControlPageDownCode, true, false, Dialog::kOrder, IDC_TEST_NAME, 0, 0, false, true,
       [](HWND sheet, win32::HeadlessPresenter&) {
         // The current page is asked for again after the key, so index 1 means that the sheet has
         // turned to its second page.
         EXPECT_EQ(SendMessageW(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(FocusedPage(sheet)), 0), 1);
         EXPECT_EQ(FocusId(), IDC_TEST_STREET) << "the focus moves into the page";
       }},
      {"DownInList", KEY_DOWN, true, false, Dialog::kSessions, IDC_SESSION_LIST, WM_KEYDOWN, VK_DOWN, false, false,
       [](HWND dialog, win32::HeadlessPresenter&) {
         // Searching from -1 includes row 0, so the answer is the first selected row: 1 shows both
         // that the selection moved down and that row 0 lost it.
         EXPECT_EQ(SendMessageW(List(dialog), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
       }},
      {"EnterPressesTheDefault", '\r', false, false, Dialog::kSessions, IDC_SESSION_LIST, WM_KEYDOWN, VK_RETURN, false,
       false, [](HWND dialog, win32::HeadlessPresenter&) { EXPECT_FALSE(IsWindowVisible(dialog)); }},
      {"F10WorksTheMenuBar", KEY_F(10), true, false, Dialog::kSessions, IDC_SESSION_LIST, WM_SYSKEYDOWN, VK_F10, false,
       false,
       [](HWND dialog, win32::HeadlessPresenter& presenter) {
         ASSERT_FALSE(presenter.TrackedMenus().empty());
         EXPECT_TRUE(presenter.TrackedMenus().back().request.menuBar);
         EXPECT_EQ(presenter.TrackedMenus().back().request.menu, GetMenu(dialog));
         // Three sessions less row 0, which the test body selected before the key.
         EXPECT_EQ(ListCount(dialog), 2) << "End Selected Sessions came as WM_COMMAND";
       },
       ID_SESSION_END_SELECTED},
      {"AltOpensTheMenuOfItsMnemonic", 'f', false, true, Dialog::kSessions, IDC_SESSION_LIST, WM_SYSKEYDOWN, 'F',
       false, false,
       [](HWND dialog, win32::HeadlessPresenter& presenter) {
         ASSERT_FALSE(presenter.TrackedMenus().empty());
         EXPECT_TRUE(presenter.TrackedMenus().back().request.menuBar);
         // The menu is given the character as typed, a small f, while the key message carries the
         // virtual key 'F'.
         EXPECT_EQ(presenter.TrackedMenus().back().request.mnemonic, u'f');
         // EndDialog hides the window at once and leaves destroying it to the modal loop, so
         // visibility is what can be checked from inside that loop.
         EXPECT_FALSE(IsWindowVisible(dialog)) << "Close came as WM_COMMAND";
       },
       ID_SESSION_CLOSE},
      {"ShiftF10AsksForTheContextMenu", KEY_F(22), true, false, Dialog::kSessions, IDC_SESSION_LIST, WM_SYSKEYDOWN,
       VK_F10, true, false,
       [](HWND dialog, win32::HeadlessPresenter& presenter) {
         // Terminals with twelve function keys report Shift+F10 as F22, that is 12 + 10, which is
         // why the row names KEY_F(22) and yet expects VK_F10 with shift.
         ASSERT_FALSE(presenter.TrackedMenus().empty());
         EXPECT_FALSE(presenter.TrackedMenus().back().request.menuBar);
         EXPECT_EQ(presenter.TrackedMenus().back().items.at(0).text, u"&End Session");
         EXPECT_EQ(ListCount(dialog), 2);
       },
       kContextEndSession},
  };
  return rows;
}

class KeyTableTest : public TerminalFixture, public testing::WithParamInterface<Row> {};

TEST_P(KeyTableTest, KeyReachesTheFocusedControlAsItsMessage) {
  const Row& row = GetParam();
  win32::CursesKeys keys;
  // Has to come before Decode, which the Ctrl+Page Down row calls with this code.
  keys.Add(kControlPageDownCode, win32::TerminalKey::Virtual(VK_NEXT, win32::HeadlessDriver::kControl));
  win32::TerminalKey key = keys.Decode(row.value, row.keyCode, row.alt);
  // A key that decodes to nothing must stop the test here, or a row with message 0 would find its
  // empty log for the wrong reason.
  ASSERT_NE(key.kind, win32::TerminalKey::Kind::kNone);
  // The expectations sit in a callback; if the dialog never opened, they would be skipped and the
  // test would pass without this flag.
  bool ran = false;
  auto body = [&](HWND dialog) {
    ran = true;
    HWND parent = row.dialog == Dialog::kOrder ? FocusedPage(dialog) : dialog;
    // The Contact page refuses to be left while its address lacks an '@', which would stop the
    // page change by Ctrl+Page Down.
    if (row.dialog == Dialog::kOrder) SetDlgItemTextW(parent, IDC_TEST_EMAIL, u"ann@example.org");
    if (row.dialog == Dialog::kSessions) {
      // Down needs a row to start from, and the End Session commands are grayed while nothing is
      // selected.
      win32::HeadlessDriver::SelectListRow(List(dialog), 0);
    }
    // Set before the key goes out, because the menu opens and wants its answer while the key is
    // being delivered.
    if (row.menuChoice != 0) presenter->ScriptMenuChoice(row.menuChoice);
    HWND control = GetDlgItem(parent, row.focus);
    SetFocus(control);
    // Installed last, right before the key, so that the log holds nothing from the preparation.
    Record(control);
    win32::DeliverKey(key);
    if (row.message == 0) {
      EXPECT_TRUE(Log().empty());
    } else {
      ASSERT_FALSE(Log().empty());
      // The first entry alone is compared; the same key may follow again as a delivery after its
      // offer.
      EXPECT_EQ(Log().front().message, row.message);
      EXPECT_EQ(Log().front().wParam, row.wParam);
      EXPECT_EQ(Log().front().shift, row.shift);
      EXPECT_EQ(Log().front().control, row.control);
    }
    row.effect(dialog, presenter.presenter());
  };
  if (row.dialog == Dialog::kOrder) WithOrderSheet(body);
  else WithSessionsWindow(body);
  EXPECT_TRUE(ran);
}

// Makes one test for each row, named after it, so a failure names the key.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terminaltest
