// The terminal presenter: how a box reads on the terminal, and how answers are taken.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/PresenterScope.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/linux/DialogTemplateWriter.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"

namespace {

// Feeds message boxes, dialogs, a menu and a help request to a terminal presenter whose output and
// input are string streams, then compares the text written and the answer returned. Some tests
// call the presenter directly; others hold it in a PresenterScope, so that MessageBoxW and
// DialogBoxIndirectParamW reach it as they would in a program. With an output stream alone a box
// gets its default answer, while an input stream lets the presenter ask. Dialogs end only through
// their own procedures, after a scripted button press or after the presenter's cancel.
win32::MessageBoxRequest Box(std::u16string text, std::u16string caption, UINT style) {
  win32::MessageBoxRequest box;
  box.text = std::move(text);
  box.caption = std::move(caption);
  box.style = style;
  return box;
}

// No input stream is given here, so nobody can be asked: every case expects the default button,
// and where there was a choice the text must say which answer was taken.
TEST(TerminalPresenterTest, WritesBoxesReadably) {
  struct Case {
    const char* what;
    win32::MessageBoxRequest box;
    std::string shown;
    int answer;
  };
  // In the Remove case MB_DEFBUTTON2 makes No the default, so No stands in brackets and IDNO comes
  // back. Some literals are split in two because a hex escape takes every hex digit after it:
  // \x009b directly before 2J would swallow the 2, and \x9f before e would swallow the e.
  const Case cases[] = {
      {"warning", Box(u"The share PUBLIC already exists.", u"Sendrel Shares", MB_OK | MB_ICONWARNING),
       "warning: The share PUBLIC already exists.\n", IDOK},
      {"other icons show the caption", Box(u"Done.", u"Sendrel Shares", MB_OK | MB_ICONINFORMATION),
       "Sendrel Shares: Done.\n", IDOK},
      {"lines after the first are indented, empty ones stay empty",
       Box(u"CPF0001 Host text.\r\n\r\nString 69.\n", u"Caption", MB_OK | MB_ICONWARNING),
       "warning: CPF0001 Host text.\n\n  String 69.\n", IDOK},
      {"no caption", Box(u"Text", u"", MB_OK), "Text\n", IDOK},
      {"several buttons name the answer",
       Box(u"Remove?", u"Shares", MB_YESNO | MB_DEFBUTTON2),
       "Shares: Remove?\n  Yes / [No]: answered No\n", IDNO},
      {"control characters other than tab and line breaks show as '?', C1 and DEL included",
       Box(u"CPF0001 \x1b[2Jwiped\tout\x07\x009b" "2J\x007f\x0085", u"Caption", MB_OK | MB_ICONWARNING),
       "warning: CPF0001 ?[2Jwiped\tout??2J??\n", IDOK},
      {"so do those of a caption, tab included",
       Box(u"Text", u"TOVIN - S\x1b[2J\t\x009b", MB_OK), "TOVIN - S?[2J??: Text\n", IDOK},
      {"UTF-8 output", Box(u"Gr\u00fc\u00dfe", u"Caf\u00e9", MB_OK), "Caf\xc3\xa9: Gr\xc3\xbc\xc3\x9f" "e\n", IDOK},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    // A new stream and presenter for each case keep the text of one box out of the comparison for
    // the next.
    win32::TerminalPresenter presenter(out);
    EXPECT_EQ(presenter.ShowMessageBox(c.box), c.answer) << c.what;
    EXPECT_EQ(out.str(), c.shown) << c.what;
  }
}

TEST(TerminalPresenterTest, InteractivePresenterReadsTheAnswer) {
  struct Case {
    const char* what;
    std::string input;
    UINT style;
    int answer;
  };
  // In the last case "maybe" fits no button and "c" fits both Cancel and Continue, so two lines
  // are used up before "continue" decides. The empty input must fall back to the default, as
  // asking again would never end.
  const Case cases[] = {
      {"first letters", "n\n", MB_YESNO, IDNO},
      {"whole word in any case", "  CANCEL \n", MB_YESNOCANCEL, IDCANCEL},
      {"empty line takes the default", "\n", MB_YESNO | MB_DEFBUTTON2, IDNO},
      {"end of input takes the default", "", MB_OKCANCEL, IDOK},
      {"unknown and ambiguous answers ask again", "maybe\nc\ncontinue\n", MB_CANCELTRYCONTINUE, IDCONTINUE},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::istringstream in(c.input);
    win32::TerminalPresenter presenter(out, in);
    EXPECT_EQ(presenter.ShowMessageBox(Box(u"Question?", u"Shares", c.style)), c.answer) << c.what;
  }
}

// The waiting "no" would show up as a moved read position if the presenter asked, and a box with
// one button has nothing to ask.
TEST(TerminalPresenterTest, InteractivePresenterDoesNotAskForSingleButtonBoxes) {
  std::ostringstream out;
  std::istringstream in("no\n");
  win32::TerminalPresenter presenter(out, in);
  EXPECT_EQ(presenter.ShowMessageBox(Box(u"Notice", u"Shares", MB_OK)), IDOK);
  EXPECT_EQ(in.tellg(), 0);  // nothing was read
}

}  // namespace

namespace {

// Ends the dialog on a cancel command, whoever sent it. The command id is in the low word of
// wParam; the high word carries the notification code and must be masked off.
INT_PTR CALLBACK EndsOnCancel(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Reports commands as handled without calling EndDialog, so a cancel does not close the dialog.
// This is the case in which the presenter has to give up.
INT_PTR CALLBACK NeverEnds(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return message == WM_INITDIALOG || message == WM_COMMAND ? TRUE : FALSE;
}

// The only control is a button with the id IDCANCEL, the command the procedures here react to. The
// title holds an escape character so that the notice about the dialog also shows the replacement
// by '?'. Callers keep the writer in a variable until the dialog call returns, because the
// template they pass comes from its get().
win32::DialogTemplateWriter PlainDialog() {
  win32::DialogTemplateWriter writer({WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, 0, 100, 50, u"Active \x1b[2Jsessions"}, false);
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 10, 30, 50, 14, IDCANCEL, {}, 0x0080, u"Cancel"});
  return writer;
}

TEST(TerminalPresenterTest, AMessageBoxWindowIsAnsweredFromTheTerminal) {
  std::ostringstream out;
  std::istringstream in("n\n");
  win32::PresenterScope<win32::TerminalPresenter> presenter(out, in);
  EXPECT_EQ(MessageBoxW(nullptr, u"Remove the share?", u"Shares", MB_YESNO), IDNO);
  // Yes is bracketed as the first button and default, yet the typed "n" wins. The answer is not
  // echoed, so the text ends at the prompt.
  EXPECT_EQ(out.str(), "Shares: Remove the share?\n  [Yes] / No? ");
  EXPECT_EQ(presenter->boxesShown(), 1);
}

TEST(TerminalPresenterTest, DialogsItCannotDrawAreCancelledOrFail) {
  std::ostringstream out;
  win32::PresenterScope<win32::TerminalPresenter> presenter(out);
  auto cancellable = PlainDialog();
  // The presenter's cancel arrives as a command that EndsOnCancel turns into the result IDCANCEL.
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, cancellable.get(), nullptr, EndsOnCancel, 0), IDCANCEL);
  EXPECT_EQ(out.str(), "sendrel: the dialog \"Active ?[2Jsessions\" cannot be shown on the terminal; cancelled\n");
  auto stubborn = PlainDialog();
  // NeverEnds swallows the same cancel, and an exception has to take the place of a loop that
  // would wait forever.
  EXPECT_THROW(DialogBoxIndirectParamW(nullptr, stubborn.get(), nullptr, NeverEnds, 0), win32::PresenterError);
}

// Pressing Cancel of the outer dialog first opens an inner one from the same template.
INT_PTR CALLBACK OpensInnerOnCancel(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    auto inner = PlainDialog();
    // This call runs a second modal loop inside the outer dialog's command handler, so the outer
    // dialog is still open until the inner one has ended.
    const INT_PTR innerResult = DialogBoxIndirectParamW(nullptr, inner.get(), dialog, EndsOnCancel, 0);
    // The outer result carries the inner one to the test: 7 for a cancelled inner dialog, 8 for
    // anything else.
    EndDialog(dialog, innerResult == IDCANCEL ? 7 : 8);
    return TRUE;
  }
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

TEST(TerminalPresenterTest, ScriptedActionsActOnTheDialogsInTurnThenEscapeTakesOver) {
  std::ostringstream out;
  win32::PresenterScope<win32::TerminalPresenter> presenter(out);
  std::vector<HWND> actedOn;
  // Records the window each action was given, so the test can tell that two different dialogs were
  // served.
  auto pressCancel = [&](HWND window) {
    actedOn.push_back(window);
    EXPECT_TRUE(win32::HeadlessDriver::PressButton(window, IDCANCEL));
  };
  presenter->ScriptInput(pressCancel);  // the outer dialog, which opens the inner one
  presenter->ScriptInput(pressCancel);  // the inner dialog: its action was taken off the queue in time
  auto outer = PlainDialog();
  // The first action presses Cancel in the outer dialog, whose handler opens the inner one; the
  // second action presses Cancel there, EndsOnCancel returns IDCANCEL, and the outer dialog ends
  // with 7.
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, outer.get(), nullptr, OpensInnerOnCancel, 0), 7);
  // Fatal on a mismatch, because the next line indexes both entries.
  ASSERT_EQ(actedOn.size(), 2u);
  EXPECT_NE(actedOn[0], actedOn[1]);
  // Dialogs closed by the script leave no notice on the terminal.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(presenter->PendingActions(), 0u);

  // With the script used up, a waiting dialog is cancelled as before.
  auto later = PlainDialog();
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, later.get(), nullptr, EndsOnCancel, 0), IDCANCEL);
  EXPECT_NE(out.str().find("cannot be shown on the terminal; cancelled"), std::string::npos);

  // ClearScript has to drop an action that never ran, leaving none for a later dialog.
  presenter->ScriptInput(pressCancel);
  presenter->ClearScript();
  EXPECT_EQ(presenter->PendingActions(), 0u);
}

TEST(TerminalPresenterTest, MenusAreDismissedAndHelpIsNamed) {
  std::ostringstream out;
  win32::TerminalPresenter presenter(out);
  // Zero stands for no choice, the answer of a dismissed menu.
  EXPECT_EQ(presenter.ChooseMenuItem({}), 0u);
  win32::HelpRequest help;
  help.file = u"HKRUNZLS.CHM";
  // The command is printed in decimal, so 0x0F reads as 15 in the expected text.
  help.command = 0x0F;
  help.data = 10149;
  presenter.ShowHelp(help);
  EXPECT_EQ(out.str(), "sendrel: a menu cannot be shown on the terminal; dismissed\n"
                       "help: HKRUNZLS.CHM (command 15, topic 10149)\n");
}

}  // namespace
