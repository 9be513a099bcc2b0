// Dialogs from templates in memory: creation and WM_INITDIALOG's focus rule, the keyboard
// interface (Tab order, arrows in a radio group, Enter and the default button, Escape,
// mnemonics), dialog results, the modal loop with its owner, and the item helpers.
#include <gmock/gmock.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/LastError.h"
#include "platform/win32/MessageBox.h"
#include "tests/platform/windows/WindowFixture.h"

namespace windowtest {
namespace {

using testing::ElementsAre;
using testing::Pair;
using win32::HeadlessDriver;

// Builds one share dialog in memory and runs it in two ways: modeless, where a test sends keys and
// messages itself, and modal, where the loop takes its input from a scripted presenter. The
// recording dialog procedure writes to a DialogEvents whose address travels as the creation
// parameter, so that object must outlive the dialog. Modal tests queue their scripts and answers
// before starting the dialog, because the call returns only once the dialog has ended or the
// presenter has thrown. Focus, button styles, check states and recorded clicks are then compared.
constexpr int kNameLabel = 100, kName = 101, kBrowse = 102, kRead = 103, kWrite = 104, kFull = 105,
              kHidden = 106;

// The order of the items is the Tab order and matters to most tests here. The label must come
// directly before the edit for its mnemonic to focus it. WS_GROUP on kRead opens the radio group
// and the one on kHidden closes it, so arrows stay among the three; only kRead carries WS_TABSTOP.
// Browse is disabled so that it can be seen to be skipped.
win32::DialogTemplateWriter ShareDialog(bool extended = false) {
  win32::DialogTemplateWriter writer(DialogFrame(u"Share Properties"), extended);
  writer.Add({WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 9, 40, 8, kNameLabel, {}, kStatic, u"&Name:"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 50, 7, 100, 12, kName, {}, kEdit, u"PUBLIC"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 0, 155, 7, 40, 14, kBrowse, {}, kButton, u"&Browse..."});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 7, 30, 60, 10, kRead, {}, kButton, u"&Read"});
  writer.Add({WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 7, 42, 60, 10, kWrite, {}, kButton, u"&Write"});
  writer.Add({WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 7, 54, 60, 10, kFull, {}, kButton, u"&Full"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0, 7, 70, 60, 10, kHidden, {}, kButton, u"&Hidden"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0, 90, 100, 50, 14, IDOK, {}, kButton, u"OK"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 145, 100, 50, 14, IDCANCEL, {}, kButton, u"Cancel"});
  return writer;
}

// Valid for buttons only, since other classes use the same low style bits for other things.
UINT ButtonType(HWND dialog, int id) {
  return static_cast<UINT>(GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE)) & BS_TYPEMASK;
}

class DialogTest : public WindowFixture {
 protected:
  // The dialog stays open when OK or Cancel is pressed, so a test can go on after them. The writer
  // owns the template bytes and has to live until the creation call returns.
  HWND Open(bool extended = false) {
    events.endOnOkCancel = false;
    auto writer = ShareDialog(extended);
    HWND dialog = Keep(CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, DialogRecorder,
                                                  reinterpret_cast<LPARAM>(&events)));
    EXPECT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    return dialog;
  }
  HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

  DialogEvents events;  // outlives the dialogs, which the fixture destroys
};

TEST_F(DialogTest, ControlsAreMadeInTemplateOrderWithTheDialogFont) {
  for (bool extended : {false, true}) {
    // The second pass must not start from what the first dialog recorded.
    events = {};
    HWND dialog = Open(extended);
    WCHAR className[16] = {};
    GetClassNameW(dialog, className, 16);
    EXPECT_EQ(std::u16string(className), u"#32770");
    std::vector<int> ids;
    // Walks the children in z-order, which for freshly made controls is the order of their
    // creation.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ids.push_back(GetDlgCtrlID(child));
    EXPECT_THAT(ids, ElementsAre(kNameLabel, kName, kBrowse, kRead, kWrite, kFull, kHidden, IDOK, IDCANCEL));
    auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    // The very same handle is expected, not merely an equal font.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, kName, WM_GETFONT, 0, 0)), font);
    LOGFONTW description{};
    ASSERT_EQ(GetObjectW(font, sizeof(description), &description), static_cast<int>(sizeof(description)));
    EXPECT_EQ(std::u16string(description.lfFaceName), u"MS Shell Dlg");
    // 8 * 96 / 72 is 10.67, rounded to 11; the minus sign marks a character height rather than a
    // cell height.
    EXPECT_EQ(description.lfHeight, -11);  // 8 points at 96 dpi
    // Dialog units: 4 horizontal units are 6 pixels, 8 vertical ones 13.
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    EXPECT_EQ(units.right, 6);
    EXPECT_EQ(units.bottom, 13);
    RECT client{};
    GetClientRect(dialog, &client);
    // 200 * 6 / 4 = 300.
    EXPECT_EQ(client.right, 300);  // 200 units wide
    DestroyWindow(dialog);
  }
  // These are the units of the system font, so they differ from the 6 by 13 measured for this
  // dialog's own font.
  EXPECT_EQ(LOWORD(GetDialogBaseUnits()), 8);
  EXPECT_EQ(HIWORD(GetDialogBaseUnits()), 16);
}

TEST_F(DialogTest, InitDialogTrueFocusesTheFirstTabStopFalseLeavesTheFocusToTheProcedure) {
  HWND dialog = Open();
  EXPECT_EQ(GetFocus(), Item(dialog, kName));
  // Started at values that differ from the expected ones, so a message that wrote nothing would be
  // noticed.
  DWORD start = 1, end = 0;
  SendDlgItemMessageW(dialog, kName, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 6u);  // the dialog manager selects an edit's text
  DestroyWindow(dialog);

  events = {};
  // The procedure focuses Cancel itself and returns FALSE, which tells the dialog manager to leave
  // the focus there.
  events.initResult = FALSE;
  events.initFocusId = IDCANCEL;
  dialog = Open();
  EXPECT_EQ(GetFocus(), Item(dialog, IDCANCEL));
}

TEST_F(DialogTest, TabWalksTheTabStopsAndTheDefaultButtonFollowsTheFocus) {
  HWND dialog = Open();
  std::vector<int> order;
  for (int step = 0; step < 6; ++step) {
    ASSERT_TRUE(HeadlessDriver::PressKey(VK_TAB));
    order.push_back(GetDlgCtrlID(GetFocus()));
    // A push button that gets the focus takes over the default style, and OK has to lose it so
    // that only one button shows it.
    if (order.back() == IDCANCEL) {
      EXPECT_EQ(ButtonType(dialog, IDCANCEL), BS_DEFPUSHBUTTON);
      EXPECT_EQ(ButtonType(dialog, IDOK), BS_PUSHBUTTON);
    }
  }
  // The disabled button and the radios without a tab stop are passed over; the end wraps.
  EXPECT_THAT(order, ElementsAre(kRead, kHidden, IDOK, IDCANCEL, kName, kRead));
  EXPECT_EQ(ButtonType(dialog, IDOK), BS_DEFPUSHBUTTON);  // back with the dialog's default
  // Going back from kRead passes over the disabled Browse button and ends on the edit.
  ASSERT_TRUE(HeadlessDriver::PressKey(VK_TAB, HeadlessDriver::kShift));
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kName);
  // Moving the focus by Tab presses nothing, not even the radio button it lands on.
  EXPECT_TRUE(events.Clicks().empty());
}

TEST_F(DialogTest, TabLandsOnTheCheckedRadioButtonOfAGroup) {
  HWND dialog = Open();
  // Checks kWrite and unchecks the rest of the id range, which is why the ids of the group, 103 to
  // 105, have to be consecutive. Tab then lands on kWrite although the template gives the tab stop
  // to kRead.
  CheckRadioButton(dialog, kRead, kFull, kWrite);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kWrite), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRead), static_cast<UINT>(BST_UNCHECKED));
  SetFocus(Item(dialog, kName));
  HeadlessDriver::PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), Item(dialog, kWrite));
}

TEST_F(DialogTest, ArrowsMoveWithinTheGroupAndCheckAutomaticRadioButtons) {
  HWND dialog = Open();
  SetFocus(Item(dialog, kRead));
  struct Step {
    UINT key;
    int focused;
  };
  // Right moves on just like Down. The third step wraps from the last button to the first, and the
  // fourth wraps back.
  for (Step step : {Step{VK_DOWN, kWrite}, Step{VK_RIGHT, kFull}, Step{VK_DOWN, kRead}, Step{VK_UP, kFull}}) {
    HeadlessDriver::PressKey(step.key);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), step.focused) << step.key;
    for (int radio : {kRead, kWrite, kFull}) {
      EXPECT_EQ(IsDlgButtonChecked(dialog, radio), radio == step.focused ? 1u : 0u) << step.key << " " << radio;
    }
  }
  // One click per move, and none for the SetFocus that started the walk.
  EXPECT_THAT(events.Clicks(), ElementsAre(Pair(kWrite, BN_CLICKED), Pair(kFull, BN_CLICKED), Pair(kRead, BN_CLICKED),
                                           Pair(kFull, BN_CLICKED)));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonOrThePushButtonWithTheFocus) {
  HWND dialog = Open();
  // The low word carries the id and the high word the flag that there is a default button at all.
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  SetFocus(Item(dialog, kName));
  HeadlessDriver::PressKey(VK_RETURN);
  SendMessageW(dialog, DM_SETDEFID, IDCANCEL, 0);
  EXPECT_EQ(ButtonType(dialog, IDCANCEL), BS_DEFPUSHBUTTON);
  EXPECT_EQ(ButtonType(dialog, IDOK), BS_PUSHBUTTON);
  HeadlessDriver::PressKey(VK_RETURN);
  // Cancel is the default by now, yet Enter presses OK: a push button with the focus comes before
  // the default id.
  SetFocus(Item(dialog, IDOK));
  HeadlessDriver::PressKey(VK_RETURN);
  EXPECT_THAT(events.Clicks(), ElementsAre(Pair(IDOK, BN_CLICKED), Pair(IDCANCEL, BN_CLICKED), Pair(IDOK, BN_CLICKED)));
  EXPECT_TRUE(IsWindow(dialog));  // nothing ended it: the procedure decides
}

TEST_F(DialogTest, EscapeSendsCancelUnlessTheCancelButtonIsDisabled) {
  HWND dialog = Open();
  HeadlessDriver::PressKey(VK_ESCAPE);
  EnableWindow(Item(dialog, IDCANCEL), FALSE);
  HeadlessDriver::PressKey(VK_ESCAPE);
  SendMessageW(dialog, WM_CLOSE, 0, 0);
  // Only the first Escape counts. Once Cancel is disabled, neither Escape nor WM_CLOSE produces a
  // click.
  EXPECT_THAT(events.Clicks(), ElementsAre(Pair(IDCANCEL, BN_CLICKED)));
}

TEST_F(DialogTest, MnemonicsActivateButtonsAndLabelsFocusTheirControl) {
  HWND dialog = Open();
  SetFocus(Item(dialog, IDOK));
  HeadlessDriver::PressKey('H', HeadlessDriver::kAlt);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kHidden), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(GetFocus(), Item(dialog, kHidden));
  // N belongs to the label. A static takes no focus, so it goes to the next control, the edit.
  HeadlessDriver::PressKey('N', HeadlessDriver::kAlt);
  EXPECT_EQ(GetFocus(), Item(dialog, kName));
  HeadlessDriver::PressKey('B', HeadlessDriver::kAlt);  // the disabled button: nothing
  EXPECT_EQ(GetFocus(), Item(dialog, kName));
  // Without Alt a letter goes to an edit as text, and is a mnemonic anywhere else.
  HeadlessDriver::TypeText(Item(dialog, kName), u"h");
  // The box is automatic, so a second activation would have unchecked it; still being checked
  // shows that the letter went into the edit as text.
  EXPECT_EQ(IsDlgButtonChecked(dialog, kHidden), static_cast<UINT>(BST_CHECKED));
  SetFocus(Item(dialog, IDCANCEL));
  HeadlessDriver::PressKey('W');
  EXPECT_EQ(IsDlgButtonChecked(dialog, kWrite), static_cast<UINT>(BST_CHECKED));
  WCHAR text[16] = {};
  GetDlgItemTextW(dialog, kName, text, 16);
  EXPECT_EQ(std::u16string(text), u"PUBLICh");
}

// Shows the two ways a dialog procedure answers. For WM_NOTIFY it stores the result in
// DWLP_MSGRESULT and returns TRUE to say that it handled the message; for WM_INITDIALOG, one of
// the few exceptions, the return value is itself the result.
INT_PTR CALLBACK AnsweringProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 77);
    return TRUE;
  }
  if (message == WM_INITDIALOG) return 5;  // returned as it is
  return FALSE;
}

TEST_F(DialogTest, TheCallerReadsTheResultFromDwlpMsgResult) {
  win32::DialogTemplateWriter writer(DialogFrame(u"Results"), false);
  HWND dialog = Keep(CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, AnsweringProcedure, 0));
  ASSERT_NE(dialog, nullptr);
  NMHDR header{dialog, 0, 0};
  EXPECT_EQ(SendMessageW(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 77);
  // Sent again by hand, because creating the dialog does not give the caller this value.
  EXPECT_EQ(SendMessageW(dialog, WM_INITDIALOG, 0, 0), 5);
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(AnsweringProcedure));
  SetWindowLongPtrW(dialog, DWLP_USER, 9);
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_USER), 9);
}

// Sets up a top-level owner with a focused child. Run passes the child as the parent, so the tests
// also cover finding the top-level window that has to be disabled.
class ModalDialogTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    owner = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE, 0, u"Console"));
    // Not registered for cleanup separately, since destroying the owner destroys its children too.
    ownerChild = MakeWindow(owner, WS_CHILD | WS_VISIBLE, 1);
    SetFocus(ownerChild);
  }
  INT_PTR Run(DialogEvents& events) {
    auto writer = ShareDialog();
    return DialogBoxIndirectParamW(nullptr, writer.get(), ownerChild, DialogRecorder, reinterpret_cast<LPARAM>(&events));
  }
  HWND owner = nullptr;
  HWND ownerChild = nullptr;
};

TEST_F(ModalDialogTest, TheLoopDisablesTheOwnerRunsTheScriptAndGivesTheFocusBack) {
  DialogEvents events;
  bool ownerDisabled = false;
  std::u16string typed;
  HWND seen = nullptr;
  // Runs inside the modal loop, while Run has not yet returned. What it sees is carried out
  // through the captured variables and checked afterwards.
  presenter().ScriptInput([&](HWND dialog) {
    seen = dialog;
    ownerDisabled = !IsWindowEnabled(owner);
    EXPECT_FALSE(HeadlessDriver::Click(ownerChild));  // the owner takes no input now
    HeadlessDriver::ReplaceText(GetDlgItem(dialog, kName), u"DATA");
    WCHAR text[16] = {};
    GetDlgItemTextW(dialog, kName, text, 16);
    typed = text;
    HeadlessDriver::PressButton(dialog, u"OK");
  });
  EXPECT_EQ(Run(events), IDOK);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_EQ(typed, u"DATA");
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_TRUE(IsWindowEnabled(owner));
  // The focus returns to the child that had it before, not just to the owner.
  EXPECT_EQ(GetFocus(), ownerChild);
  EXPECT_EQ(GetActiveWindow(), owner);
  ASSERT_EQ(presenter().ModalLoops().size(), 1u);
  EXPECT_EQ(presenter().ModalLoops()[0].result, IDOK);
}

TEST_F(ModalDialogTest, AnAnswerPressesTheButtonWithThatId) {
  DialogEvents events;
  presenter().ScriptAnswer(IDCANCEL);
  EXPECT_EQ(Run(events), IDCANCEL);
  EXPECT_EQ(presenter().PendingAnswers(), 0u);
}

TEST_F(ModalDialogTest, NestedBoxesTakeTheirAnswersInScriptOrder) {
  DialogEvents events;
  int boxAnswer = 0;
  // The script runs first and opens the message box, whose own loop takes the first queued answer,
  // IDNO. Only then does the outer dialog take IDOK. Swapping the two answers would offer OK to a
  // box that has only Yes and No.
  presenter().ScriptInput([&](HWND dialog) {
    boxAnswer = MessageBoxW(dialog, u"Remove the share?", u"Shares", MB_YESNO | MB_ICONQUESTION);
  });
  presenter().ScriptAnswer(IDNO);
  presenter().ScriptAnswer(IDOK);
  EXPECT_EQ(Run(events), IDOK);
  EXPECT_EQ(boxAnswer, IDNO);
  ASSERT_EQ(presenter().MessageBoxes().size(), 1u);
  EXPECT_EQ(presenter().MessageBoxes()[0].answer, IDNO);
}

TEST_F(ModalDialogTest, AnUnscriptedDialogFailsLoudlyAndTheOwnerIsEnabledAgain) {
  DialogEvents events;
  // With nothing queued the presenter throws out of the modal loop. Enabling the owner and
  // destroying the dialog must therefore also happen while the exception unwinds.
  EXPECT_THROW(Run(events), win32::PresenterError);
  EXPECT_TRUE(IsWindowEnabled(owner));
  ASSERT_EQ(presenter().ModalLoops().size(), 1u);
  EXPECT_TRUE(presenter().ModalLoops()[0].ended);
  EXPECT_FALSE(IsWindow(presenter().ModalLoops()[0].window));  // no dialog is left behind
}

TEST_F(ModalDialogTest, ACancellingPresenterPressesEscapeOnce) {
  win32::PresenterScope<win32::HeadlessPresenter> cancelling(win32::HeadlessPresenter::Unscripted::kCancel);
  DialogEvents events;
  EXPECT_EQ(Run(events), IDCANCEL);
  DialogEvents stubborn;
  stubborn.endOnOkCancel = false;  // Escape does not close it: failing beats waiting for ever
  EXPECT_THROW(Run(stubborn), win32::PresenterError);
}

TEST_F(ModalDialogTest, BadOwnersAndTemplatesFail) {
  auto writer = ShareDialog();
  auto bogus = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x99));
  // An invalid parent handle gives 0, while the other failures, such as a missing template, give
  // -1.
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, writer.get(), bogus, DialogRecorder, 0), 0);
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, nullptr, owner, DialogRecorder, 0), -1);
  EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(4711), owner, DialogRecorder, 0), -1);
  EXPECT_EQ(CreateDialogParamW(nullptr, MAKEINTRESOURCEW(4711), owner, DialogRecorder, 0), nullptr);
  // A call that fails must not leave the owner disabled.
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, NumbersInControls) {
  HWND dialog = Open();
  struct Case {
    const char16_t* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
  };
  // Covers both edges of each range: 4294967295 is the largest unsigned value and one more fails;
  // signed, -2147483648 fits but 2147483648 does not. Blanks around the number are accepted, while
  // trailing letters, an empty text or a minus sign in an unsigned read make the whole result 0
  // and untranslated.
  const Case cases[] = {
      {u"42", FALSE, 42, TRUE},
      {u"  42  ", FALSE, 42, TRUE},
      {u"-42", TRUE, static_cast<UINT>(-42), TRUE},
      {u"-42", FALSE, 0, FALSE},
      {u"4294967295", FALSE, 4294967295u, TRUE},
      {u"4294967296", FALSE, 0, FALSE},
      {u"2147483648", TRUE, 0, FALSE},
      {u"-2147483648", TRUE, 0x80000000u, TRUE},
      {u"12abc", FALSE, 0, FALSE},
      {u"", FALSE, 0, FALSE},
      {u"+7", TRUE, 7, TRUE},
  };
  for (const Case& c : cases) {
    SetDlgItemTextW(dialog, kName, c.text);
    // Neither TRUE nor FALSE, so a call that leaves the flag unwritten fails in every case.
    BOOL translated = 2;
    EXPECT_EQ(GetDlgItemInt(dialog, kName, &translated, c.isSigned), c.value) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    EXPECT_EQ(translated, c.translated);
  }
  // The value travels as 4294967291; the TRUE flag makes it print as a signed number.
  SetDlgItemInt(dialog, kName, static_cast<UINT>(-5), TRUE);
  WCHAR text[16] = {};
  GetDlgItemTextW(dialog, kName, text, 16);
  EXPECT_EQ(std::u16string(text), u"-5");
  // Preset to TRUE, so the missing control must actively report failure.
  BOOL translated = TRUE;
  EXPECT_EQ(GetDlgItemInt(dialog, 4711, &translated, FALSE), 0u);
  EXPECT_FALSE(translated);
}

}  // namespace
}  // namespace windowtest
