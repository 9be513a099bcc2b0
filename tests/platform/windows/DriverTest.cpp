// The driver and the presenter's record: input for disabled or hidden windows is dropped, F1
// asks the focused control's dialog for help, help viewers and cursors are recorded, and a
// message box is a dialog window that a person answers like any other.
#include <gmock/gmock.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/InputRouter.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Cursor.h"
#include "platform/win32/Help.h"
#include "platform/win32/MessageBox.h"
#include "tests/platform/windows/WindowFixture.h"

namespace windowtest {
namespace {

using testing::ElementsAre;
using testing::Pair;
using win32::HeadlessDriver;

constexpr int kEditId = 10, kButtonId = 11;

// The structures are stored by value, because the pointer that comes with WM_HELP is good only
// while that message is being handled.
struct HelpSeen {
  std::vector<HELPINFO> requests;
};

// A dialog with this procedure has to be created with a HelpSeen pointer as its init parameter:
// WM_INITDIALOG puts it into DWLP_USER, and WM_HELP appends to whatever that slot points at. TRUE
// from WM_INITDIALOG leaves the initial focus to the dialog manager, which the F1 test depends on.
INT_PTR CALLBACK HelpDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    return TRUE;
  }
  if (message == WM_HELP) {
    reinterpret_cast<HelpSeen*>(GetWindowLongPtrW(dialog, DWLP_USER))->requests.push_back(*reinterpret_cast<HELPINFO*>(lParam));
    return TRUE;
  }
  return FALSE;
}

class DriverTest : public WindowFixture {
 protected:
  // The order of the two items matters: the edit is first in the tab order, and the presenter test
  // expects the records as dialog, edit, button. Keep hands the dialog to the fixture, so a test
  // need not destroy it.
  HWND Open() {
    events.endOnOkCancel = false;
    win32::DialogTemplateWriter writer(DialogFrame(u"Print Share"), true);
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 7, 100, 12, kEditId, {}, kEdit, u"", 5001});
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 7, 30, 50, 14, kButtonId, {}, kButton, u"&Browse..."});
    HWND dialog = Keep(CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, DialogRecorder,
                                                  reinterpret_cast<LPARAM>(&events)));
    ShowWindow(dialog, SW_SHOW);
    return dialog;
  }

  DialogEvents events;  // outlives the dialogs, which the fixture destroys
  HelpSeen help;
};

TEST_F(DriverTest, InputForDisabledOrHiddenWindowsIsDropped) {
  HWND dialog = Open();
  HWND edit = GetDlgItem(dialog, kEditId);
  HWND button = GetDlgItem(dialog, kButtonId);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> undo;
  };
  // The control cases change both the button and the edit, because the loop clicks the one and
  // types into the other. The dialog cases leave the controls' own state alone, so a refusal there
  // shows that the state of the parent counts too.
  const Case cases[] = {
      {"disabled control", [&] { EnableWindow(button, FALSE); EnableWindow(edit, FALSE); },
       [&] { EnableWindow(button, TRUE); EnableWindow(edit, TRUE); }},
      {"hidden control", [&] { ShowWindow(button, SW_HIDE); ShowWindow(edit, SW_HIDE); },
       [&] { ShowWindow(button, SW_SHOW); ShowWindow(edit, SW_SHOW); }},
      {"disabled dialog", [&] { EnableWindow(dialog, FALSE); }, [&] { EnableWindow(dialog, TRUE); }},
      {"hidden dialog", [&] { ShowWindow(dialog, SW_HIDE); }, [&] { ShowWindow(dialog, SW_SHOW); }},
  };
  for (const Case& c : cases) {
    c.arrange();
    EXPECT_FALSE(HeadlessDriver::Click(button)) << c.what;
    EXPECT_FALSE(HeadlessDriver::TypeText(edit, u"QPRINT")) << c.what;
    EXPECT_FALSE(HeadlessDriver::PressButton(dialog, u"Browse...")) << c.what;
    EXPECT_FALSE(win32::InputRouter::Accepts(button)) << c.what;
    // Without the undo the states would pile up, and a later case could pass because of an earlier
    // one.
    c.undo();
  }
  // A FALSE result alone would not show that nothing arrived, so the effects are checked as well:
  // no click was recorded and the edit is still empty. "QPRINT" would fit into the 16 characters,
  // so an empty text is not a matter of space.
  EXPECT_TRUE(events.Clicks().empty());
  WCHAR text[16] = {};
  GetWindowTextW(edit, text, 16);
  EXPECT_EQ(std::u16string(text), u"");
  // The counter-check: the same press works once every state is undone, so the refusals did not
  // come from a wrong label. The label is given without the "&" of the template's "&Browse...".
  EXPECT_TRUE(HeadlessDriver::PressButton(dialog, u"Browse..."));
  EXPECT_THAT(events.Clicks(), ElementsAre(Pair(kButtonId, BN_CLICKED)));
}

TEST_F(DriverTest, F1AsksTheDialogOfTheFocusedControlForHelp) {
  win32::DialogTemplateWriter writer(DialogFrame(u"Help"), true);
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 7, 100, 12, kEditId, {}, kEdit, u"", 5001});
  HWND dialog = Keep(CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, HelpDialog, reinterpret_cast<LPARAM>(&help)));
  ShowWindow(dialog, SW_SHOW);
  // The key goes to whatever has the focus, so the checks below mean something only if that is the
  // edit.
  ASSERT_EQ(GetFocus(), GetDlgItem(dialog, kEditId));
  HeadlessDriver::PressKey(VK_F1);
  ASSERT_EQ(help.requests.size(), 1u);
  EXPECT_EQ(help.requests[0].cbSize, sizeof(HELPINFO));
  // With HELPINFO_WINDOW the id and the handle that follow describe a control; for a menu they
  // would be a menu item and its menu.
  EXPECT_EQ(help.requests[0].iContextType, HELPINFO_WINDOW);
  EXPECT_EQ(help.requests[0].iCtrlId, kEditId);
  EXPECT_EQ(help.requests[0].hItemHandle, GetDlgItem(dialog, kEditId));
  EXPECT_EQ(help.requests[0].dwContextId, 5001u);  // the item's help id from the template
}

TEST_F(DriverTest, HelpViewersAndCursorsAreRecorded) {
  HWND owner = Keep(MakeWindow(nullptr, WS_OVERLAPPED));
  EXPECT_TRUE(WinHelpW(owner, u"HKRUNZLS.HLP", HELP_CONTEXT, 131172));
  HWND viewer = HtmlHelpW(owner, u"HKRUNZLS.CHM", HH_HELP_CONTEXT, 10149);
  EXPECT_NE(viewer, nullptr);
  EXPECT_EQ(HtmlHelpW(owner, u"HKRUNZLS.CHM", HH_DISPLAY_TOPIC, 0), viewer);  // one viewer window
  // Closing needs neither owner nor file. It destroys the viewer window, so the handle from the
  // earlier calls is dead afterwards.
  EXPECT_EQ(HtmlHelpW(nullptr, nullptr, HH_CLOSE_ALL, 0), nullptr);
  EXPECT_FALSE(IsWindow(viewer));
  // A missing file name is refused by both help functions, and the count of four below shows that
  // refused calls leave no record: one WinHelp call, a context, a topic and the close-all.
  EXPECT_EQ(HtmlHelpW(owner, nullptr, HH_DISPLAY_TOPIC, 0), nullptr);
  EXPECT_FALSE(WinHelpW(owner, nullptr, HELP_CONTEXT, 1));
  const auto& requests = presenter().HelpRequests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].viewer, win32::HelpRequest::Viewer::kWinHelp);
  EXPECT_EQ(requests[0].data, 131172u);
  EXPECT_EQ(requests[1].file, u"HKRUNZLS.CHM");
  EXPECT_EQ(requests[1].command, HH_HELP_CONTEXT);
  EXPECT_EQ(requests[3].command, HH_CLOSE_ALL);

  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  ASSERT_NE(wait, nullptr);
  // Loading a system cursor again gives the same handle, which is what lets the SetCursor results
  // below be compared with it.
  EXPECT_EQ(LoadCursorW(nullptr, IDC_WAIT), wait);
  EXPECT_NE(wait, arrow);
  // SetCursor returns the cursor it replaces. The first result is kept to put the old cursor back
  // at the end, the second proves that the wait cursor was really set.
  HCURSOR before = SetCursor(wait);
  EXPECT_EQ(SetCursor(arrow), wait);
  SetCursor(before);
  // A superset is enough, since putting the old cursor back may be on record as well.
  EXPECT_THAT(presenter().CursorChanges(), testing::IsSupersetOf({wait, arrow}));
  EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
}

TEST_F(DriverTest, ThePresenterRecordsWindowsWithTheirState) {
  HWND dialog = Open();
  HWND edit = GetDlgItem(dialog, kEditId);
  HeadlessDriver::TypeText(edit, u"PRT01");
  EnableWindow(GetDlgItem(dialog, kButtonId), FALSE);
  const win32::RecordedWindow* recorded = presenter().Window(edit);
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->className, u"Edit");
  EXPECT_EQ(recorded->text, u"PRT01");
  EXPECT_EQ(recorded->id, kEditId);
  EXPECT_EQ(recorded->parent, dialog);
  EXPECT_FALSE(presenter().Window(GetDlgItem(dialog, kButtonId))->enabled());
  EXPECT_TRUE(presenter().Window(dialog)->visible());
  EXPECT_EQ(presenter().FocusChanges().back(), edit);
  // The style has to be changed before the text is set, so that the new text is already recorded
  // as a password: "secret" has six characters and gives six stars.
  SetWindowLongW(edit, GWL_STYLE, GetWindowLongW(edit, GWL_STYLE) | static_cast<LONG>(ES_PASSWORD));
  SetWindowTextW(edit, u"secret");
  EXPECT_EQ(presenter().Window(edit)->text, u"******");  // a password is not recorded
  // Destroying the dialog takes its controls along, but their records stay and are only marked as
  // destroyed. The list of classes below therefore still has all three windows.
  DestroyWindow(dialog);
  EXPECT_TRUE(presenter().Window(edit)->destroyed);
  std::vector<std::u16string> classes;
  for (const auto& window : presenter().Windows()) classes.push_back(window.className);
  EXPECT_THAT(classes, ElementsAre(u"#32770", u"Edit", u"Button"));
}

class MessageBoxWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    // The base goes first, as the owner is made and kept with its helpers.
    WindowFixture::SetUp();
    owner = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE, 0, u"Console"));
  }
  HWND owner = nullptr;
};

TEST_F(MessageBoxWindowTest, ABoxIsADialogWithItsTextAndButtons) {
  HWND seen = nullptr;
  std::vector<std::pair<int, std::u16string>> buttons;
  std::u16string text;
  // Starts as true, so the later check for false can pass only if the handler ran and saw the
  // owner disabled.
  bool ownerEnabled = true;
  int focusedId = 0;
  // The box is looked at from inside its own loop, through a WM_ENTERIDLE the owner gets.
  log().reactions[WM_ENTERIDLE] = [&](HWND, WPARAM, LPARAM box) -> LRESULT {
    // WM_ENTERIDLE carries the handle of the waiting dialog in lParam. MessageBoxW has not
    // returned at this point, so the box, its focus and the disabled owner can be seen only here;
    // the results are kept in locals and checked after the call.
    seen = reinterpret_cast<HWND>(box);
    ownerEnabled = IsWindowEnabled(owner) != FALSE;
    focusedId = GetDlgCtrlID(GetFocus());
    WCHAR buffer[64] = {};
    GetDlgItemTextW(seen, 0xFFFF, buffer, 64);
    text = buffer;
    // The children are walked in their sibling order, and the static controls are skipped by class
    // name. The vector is not cleared, so a second idle message would list the buttons twice and
    // fail the check for exactly three.
    for (HWND child = GetWindow(seen, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      WCHAR className[16] = {};
      GetClassNameW(child, className, 16);
      if (std::u16string(className) != u"Button") continue;
      GetWindowTextW(child, buffer, 64);
      buttons.emplace_back(GetDlgCtrlID(child), buffer);
    }
    return 0;
  };
  // No answer is scripted and no key is pressed, so the result comes from the default button: of
  // Yes, No and Cancel, MB_DEFBUTTON2 picks the second, IDNO.
  EXPECT_EQ(MessageBoxW(owner, u"Remove the share?", u"Shares", MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING), IDNO);
  ASSERT_NE(seen, nullptr);
  WCHAR className[16] = {};
  GetClassNameW(seen, className, 16);  // gone by now: the name is no longer there
  EXPECT_EQ(std::u16string(className), u"");
  EXPECT_EQ(text, u"Remove the share?");
  EXPECT_THAT(buttons, ElementsAre(Pair(IDYES, u"Yes"), Pair(IDNO, u"No"), Pair(IDCANCEL, u"Cancel")));
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(focusedId, IDNO);  // the default button has the focus
  EXPECT_TRUE(IsWindowEnabled(owner));
  // The record can still be looked up by the handle of the destroyed box.
  const win32::RecordedWindow* recorded = presenter().Window(seen);
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->className, u"#32770");
  EXPECT_EQ(recorded->text, u"Shares");
  ASSERT_EQ(presenter().MessageBoxes().size(), 1u);
  EXPECT_EQ(presenter().MessageBoxes()[0].window, seen);
}

TEST_F(MessageBoxWindowTest, KeysAnswerABoxAsOnWindows) {
  struct Case {
    const char* what;
    UINT style;
    UINT key;
    int answer;
  };
  // In the Escape case of the three-button box the default is Yes, so IDCANCEL can only come from
  // the key.
  const Case cases[] = {
      {"Enter takes the default button", MB_OKCANCEL | MB_DEFBUTTON2, VK_RETURN, IDCANCEL},
      {"Escape is Cancel", MB_YESNOCANCEL, VK_ESCAPE, IDCANCEL},
      {"Escape closes a box with OK alone", MB_OK, VK_ESCAPE, IDOK},
  };
  for (const Case& c : cases) {
    // Boxes take answers, so the keys come from the owner's idle message.
    log().reactions[WM_ENTERIDLE] = [&](HWND, WPARAM, LPARAM) -> LRESULT {
      HeadlessDriver::PressKey(c.key);
      return 0;
    };
    EXPECT_EQ(MessageBoxW(owner, u"Text", u"Caption", c.style), c.answer) << c.what;
  }
  // Escape in a Yes/No box has no Cancel to press: the box stays for the presenter's answer.
  bool stayed = false;
  log().reactions[WM_ENTERIDLE] = [&](HWND, WPARAM, LPARAM box) -> LRESULT {
    HeadlessDriver::PressKey(VK_ESCAPE);
    // Read after the key was handled but still inside the box's loop; a box that Escape had closed
    // would no longer be visible.
    stayed = IsWindowVisible(reinterpret_cast<HWND>(box)) != FALSE;
    return 0;
  };
  // Yes is scripted while No is the default, so IDYES proves that the script answered, not the
  // default button.
  presenter().ScriptAnswer(IDYES);
  EXPECT_EQ(MessageBoxW(owner, u"Text", u"Caption", MB_YESNO | MB_DEFBUTTON2), IDYES);
  EXPECT_TRUE(stayed);
}

TEST_F(MessageBoxWindowTest, TheHelpButtonTellsTheOwner) {
  int helpSeen = 0;
  log().reactions[WM_HELP] = [&](HWND, WPARAM, LPARAM) -> LRESULT { return ++helpSeen; };
  bool pressed = false;
  log().reactions[WM_ENTERIDLE] = [&](HWND, WPARAM, LPARAM box) -> LRESULT {
    // Help does not end the box, so the owner may get further idle messages. The flag keeps the
    // button from being pressed again, which would raise the count above one.
    if (!pressed) pressed = HeadlessDriver::PressButton(reinterpret_cast<HWND>(box), IDHELP);
    return 0;
  };
  // The result is that of the OK button: Help is not an answer, though it was pressed.
  EXPECT_EQ(MessageBoxW(owner, u"Text", u"Caption", MB_OK | MB_HELP), IDOK);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(helpSeen, 1);
}

TEST_F(MessageBoxWindowTest, AScriptedAnswerThatIsNoButtonOfTheBoxFailsLoudly) {
  presenter().ScriptAnswer(IDRETRY);
  // A Yes/No box has no Retry button. The exception leaves MessageBoxW from within, and the owner
  // must be enabled again even on that way out.
  EXPECT_THROW(MessageBoxW(owner, u"Text", u"Caption", MB_YESNO), win32::PresenterError);
  EXPECT_TRUE(IsWindowEnabled(owner));
  auto bogus = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x40));
  // An owner handle that is no window is an ordinary failure with result 0, not an exception.
  EXPECT_EQ(MessageBoxW(bogus, u"Text", u"Caption", MB_OK), 0);
}

}  // namespace
}  // namespace windowtest
