// A modal sheet of the two test pages, driven only as a person drives it (tabs clicked, buttons
// pressed, keys typed): which page hears which notification, in which order, what their
// answers do to the sheet, and what PropertySheetW returns.
#include <gmock/gmock.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"
#include "tests/platform/sheets/SheetFixture.h"

namespace sheettest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using win32::HeadlessDriver;

// The entries of the journal from the first one that reads `from` on.
std::vector<std::string> JournalFrom(const std::string& from) {
  auto& journal = Journal();
  // If no entry matches, both iterators are the end and the result is empty, so a missing entry
  // fails the comparison in the test.
  auto at = std::find(journal.begin(), journal.end(), from);
  return std::vector<std::string>(at, journal.end());
}

// Empties the journal after copying it, so that a later check sees only what happened since.
std::vector<std::string> TakeJournal() {
  std::vector<std::string> taken = Journal();
  Journal().clear();
  return taken;
}

// Most control flow here runs inside out: Then queues what a person does, RunBoth opens the sheet
// and runs it there, and only after that do the return value and the journal get checked. A result
// of 1 means that something was applied, 0 that nothing was.
class PropertySheetTest : public SheetFixture {};

TEST_F(PropertySheetTest, OkAppliesEveryPageMadeInOrderThenDestroysThePagesInOrder) {
  std::vector<std::string> beforeOk;
  Then([&](HWND sheet) {
    EXPECT_EQ(Driver::CurrentPage(sheet), contact.dialog);
    // A fatal failure in a lambda leaves only the lambda. The sheet then stays open with nothing
    // left to answer it, and RunBoth throws.
    ASSERT_TRUE(Driver::SwitchToPage(sheet, 1));
    EXPECT_EQ(Driver::CurrentPage(sheet), delivery.dialog);
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 1);
    EXPECT_FALSE(IsWindowVisible(contact.dialog));
    EXPECT_TRUE(IsWindowVisible(delivery.dialog));
    // Splits the journal just before OK, so making the pages and closing the sheet are compared
    // separately.
    beforeOk = TakeJournal();
    ASSERT_TRUE(Driver::PressOk(sheet));
  });
  EXPECT_EQ(RunBoth(), 1);
  // The pages are made when the sheet hands them over; each dialog only when first shown.
  EXPECT_THAT(beforeOk, ElementsAre("Contact ADDREF", "Delivery ADDREF", "Contact CREATE", "Contact INITDIALOG",
                                    "Contact SETACTIVE", "Contact KILLACTIVE", "Delivery CREATE",
                                    "Delivery INITDIALOG", "Delivery SETACTIVE"));
  // Only the page shown is asked to give way, then the pages are applied in sheet order. The 1
  // marks an apply that closes the sheet. For each page the dialog is destroyed before the page is
  // released.
  EXPECT_THAT(Journal(), ElementsAre("Delivery KILLACTIVE", "Contact APPLY 1", "Delivery APPLY 1", "Contact DESTROY",
                                     "Contact RELEASE", "Delivery DESTROY", "Delivery RELEASE"));
}

TEST_F(PropertySheetTest, APageNeverShownIsReleasedOnceButNeverCreatedNorApplied) {
  Then([](HWND sheet) { Driver::PressOk(sheet); });
  EXPECT_EQ(RunBoth(), 1);
  // Delivery has only its ADDREF and RELEASE here: no dialog was made, so there was nothing to
  // apply or destroy.
  EXPECT_THAT(Journal(), ElementsAre("Contact ADDREF", "Delivery ADDREF", "Contact CREATE", "Contact INITDIALOG",
                                     "Contact SETACTIVE", "Contact KILLACTIVE", "Contact APPLY 1", "Contact DESTROY",
                                     "Contact RELEASE", "Delivery RELEASE"));
  EXPECT_EQ(delivery.dialog, nullptr);
}

TEST_F(PropertySheetTest, CancelAsksThePageShownThenResetsEveryPageMadeAndReturnsZero) {
  Then([](HWND sheet) {
    Driver::SwitchToPage(sheet, 1);
    Journal().clear();
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
  // One page can veto the cancel, the one shown; the reset then goes to both pages, since both
  // have dialogs.
  EXPECT_THAT(Journal(), ElementsAre("Delivery QUERYCANCEL", "Contact RESET 0", "Delivery RESET 0", "Contact DESTROY",
                                     "Contact RELEASE", "Delivery DESTROY", "Delivery RELEASE"));
}

TEST_F(PropertySheetTest, AVetoedCancelKeepsTheSheetOpenWithoutResettingAnyPage) {
  // TRUE is the veto, here and for killActive below.
  contact.queryCancel = TRUE;
  Then([&](HWND sheet) {
    Journal().clear();
    Driver::PressCancel(sheet);
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact QUERYCANCEL"));
    EXPECT_TRUE(IsWindowVisible(sheet));
    // The veto has to be lifted, or the second Cancel would not close the sheet either.
    contact.queryCancel = FALSE;
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
  EXPECT_THAT(Journal(), ElementsAre("Contact QUERYCANCEL", "Contact RESET 0", "Contact DESTROY", "Contact RELEASE",
                                     "Delivery RELEASE"));
}

TEST_F(PropertySheetTest, ApplyIsEnabledByAChangeAndAppliesWithoutClosingThenIsDisabledAgain) {
  Then([&](HWND sheet) {
    HWND apply = Driver::ApplyButton(sheet);
    EXPECT_FALSE(IsWindowEnabled(apply));
    EXPECT_FALSE(Driver::PressApply(sheet));  // a disabled button takes no click
    // Typing into the edit makes the page report a change, and that enables Apply.
    ASSERT_TRUE(HeadlessDriver::TypeText(GetDlgItem(contact.dialog, IDC_TEST_NAME), u"Ada"));
    EXPECT_TRUE(IsWindowEnabled(apply));
    Journal().clear();
    ASSERT_TRUE(Driver::PressApply(sheet));
    // The 0 marks an apply that leaves the sheet open. The page is deactivated first, so it can
    // object, and activated again afterwards.
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact KILLACTIVE", "Contact APPLY 0", "Contact SETACTIVE"));
    EXPECT_FALSE(IsWindowEnabled(apply));
    EXPECT_TRUE(IsWindowVisible(sheet));
    Driver::PressCancel(sheet);
  });
  // What Apply saved stays saved: the sheet reports changes although it was cancelled.
  EXPECT_EQ(RunBoth(), 1);
  EXPECT_THAT(JournalFrom("Contact QUERYCANCEL"), ElementsAre("Contact QUERYCANCEL", "Contact RESET 0",
                                                              "Contact DESTROY", "Contact RELEASE", "Delivery RELEASE"));
}

TEST_F(PropertySheetTest, ApplyStaysEnabledUntilEveryChangedPageIsUnchanged) {
  Then([&](HWND sheet) {
    HWND apply = Driver::ApplyButton(sheet);
    Driver::SwitchToPage(sheet, 1);
    PropSheet_Changed(sheet, contact.dialog);
    PropSheet_Changed(sheet, delivery.dialog);
    // The changes are tracked page by page: with Contact unmarked, Delivery is still changed, so
    // the button has to stay enabled.
    PropSheet_UnChanged(sheet, contact.dialog);
    EXPECT_TRUE(IsWindowEnabled(apply));
    PropSheet_UnChanged(sheet, delivery.dialog);
    EXPECT_FALSE(IsWindowEnabled(apply));
    PropSheet_Changed(sheet, nullptr);  // not one of its pages, yet a change
    EXPECT_TRUE(IsWindowEnabled(apply));
    Driver::PressCancel(sheet);
  });
  // Changes were only reported, never applied, so the cancelled sheet returns 0.
  EXPECT_EQ(RunBoth(), 0);
}

TEST_F(PropertySheetTest, ARefusingKillActiveKeepsItsPageForTabsAndForOk) {
  contact.killActive = TRUE;
  Then([&](HWND sheet) {
    Journal().clear();
    Driver::SwitchToPage(sheet, 1);
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 0);
    EXPECT_EQ(Driver::CurrentPage(sheet), contact.dialog);
    Driver::PressOk(sheet);
    // One entry from the tab click and one from OK. Both stop at the refusal, so nothing is
    // applied and Delivery's dialog is never made.
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact KILLACTIVE", "Contact KILLACTIVE"));
    EXPECT_TRUE(IsWindowVisible(sheet));
    EXPECT_EQ(delivery.dialog, nullptr);
    contact.killActive = FALSE;
    // With the refusal lifted the same button closes the sheet.
    Driver::PressOk(sheet);
  });
  EXPECT_EQ(RunBoth(), 1);
  EXPECT_THAT(JournalFrom("Contact KILLACTIVE"), ElementsAre("Contact KILLACTIVE", "Contact APPLY 1", "Contact DESTROY",
                                                             "Contact RELEASE", "Delivery RELEASE"));
}

// PSNRET_INVALID returns the sheet to the page that answered it; PSNRET_INVALID_NOCHANGEPAGE
// to the page that was shown when the button was pressed. Either way later pages are not asked.
TEST_F(PropertySheetTest, ARefusingApplyKeepsTheSheetOpenOnThePageTheAnswerNames) {
  struct Case {
    LRESULT answer;
    int pageAfter;
  };
  // Delivery is shown when OK is pressed and Contact refuses. PSNRET_INVALID therefore leads back
  // to index 0, PSNRET_INVALID_NOCHANGEPAGE stays at index 1.
  for (Case refusal : {Case{PSNRET_INVALID, 0}, Case{PSNRET_INVALID_NOCHANGEPAGE, 1}}) {
    SCOPED_TRACE(refusal.answer);
    // Both rounds share the fixture, so the entries of the first must not run into the second.
    Journal().clear();
    contact.apply = refusal.answer;
    Then([&](HWND sheet) {
      Driver::SwitchToPage(sheet, 1);
      Journal().clear();
      Driver::PressOk(sheet);
      EXPECT_TRUE(IsWindowVisible(sheet));
      EXPECT_EQ(Driver::CurrentPageIndex(sheet), refusal.pageAfter);
      EXPECT_EQ(Driver::CurrentPage(sheet), refusal.pageAfter == 0 ? contact.dialog : delivery.dialog);
      std::vector<std::string> expected{"Delivery KILLACTIVE", "Contact APPLY 1"};
      // Only a change of page brings a SETACTIVE; when the sheet stays on Delivery, that page
      // hears nothing more after its KILLACTIVE. Delivery gets no APPLY in either round.
      if (refusal.pageAfter == 0) expected.push_back("Contact SETACTIVE");
      EXPECT_EQ(TakeJournal(), expected);
      // Cancel does not ask for an apply, so the refusal still in force cannot hold the sheet
      // open.
      Driver::PressCancel(sheet);
    });
    EXPECT_EQ(RunBoth(), 0);
  }
}

TEST_F(PropertySheetTest, APageRefusingSetActiveLeavesThePageShownInFront) {
  // The answer -1 refuses activation.
  delivery.setActive = -1;
  Then([&](HWND sheet) {
    Journal().clear();
    Driver::SwitchToPage(sheet, 1);
    // Contact has already agreed to leave, and Delivery's dialog has to exist before it can be
    // asked. After the refusal Contact stays in front without a second SETACTIVE.
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact KILLACTIVE", "Delivery CREATE", "Delivery INITDIALOG",
                                           "Delivery SETACTIVE"));
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 0);
    EXPECT_EQ(Driver::CurrentPage(sheet), contact.dialog);
    EXPECT_TRUE(IsWindowVisible(contact.dialog));
    EXPECT_FALSE(IsWindowVisible(delivery.dialog));
    Driver::PressOk(sheet);
  });
  EXPECT_EQ(RunBoth(), 1);
  // Made, so applied, though never shown.
  EXPECT_THAT(JournalFrom("Contact KILLACTIVE"), ElementsAre("Contact KILLACTIVE", "Contact APPLY 1", "Delivery APPLY 1",
                                                             "Contact DESTROY", "Contact RELEASE", "Delivery DESTROY",
                                                             "Delivery RELEASE"));
}

TEST_F(PropertySheetTest, AStartPageRefusingActivationHandsTheSheetToTheNextPage) {
  // The start page is asked like any other; as nothing was shown before it, the sheet has to go
  // forward instead of staying where it was.
  contact.setActive = -1;
  Then([&](HWND sheet) {
    EXPECT_EQ(Driver::CurrentPage(sheet), delivery.dialog);
    EXPECT_FALSE(IsWindowVisible(contact.dialog));
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
}

TEST_F(PropertySheetTest, ASheetNobodyAnswersFailsLoudlyAndStillReleasesItsPages) {
  // Nothing was queued with Then, so the presenter has no action for the sheet and throws instead
  // of waiting.
  EXPECT_THROW(RunBoth(), win32::PresenterError);
  // The exception passes through PropertySheetW, and the pages still have to be destroyed and
  // released on the way out.
  EXPECT_THAT(JournalFrom("Contact DESTROY"), ElementsAre("Contact DESTROY", "Contact RELEASE", "Delivery RELEASE"));
  EXPECT_FALSE(IsWindow(contact.dialog));
}

TEST_F(PropertySheetTest, ASheetDestroyedFromOutsideReleasesItsPagesAfterTheirDialogs) {
  Then([&](HWND sheet) {
    Driver::SwitchToPage(sheet, 1);
    Journal().clear();
    // Goes around the sheet's buttons: no page is asked, applied or reset, and the result is 0.
    DestroyWindow(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
  // Each release follows the destruction of that page's own dialog, the same order as after OK.
  EXPECT_THAT(Journal(), ElementsAre("Contact DESTROY", "Contact RELEASE", "Delivery DESTROY", "Delivery RELEASE"));
}

TEST_F(PropertySheetTest, WhatAPageAsksOfItsSheetWhileThePagesGoMakesNoPage) {
  // Runs while Contact's dialog is being destroyed, when the sheet is still there to receive
  // messages but is already closing. Delivery has no dialog at this point, and selecting it would
  // normally make one.
  contact.onDestroy = [](HWND page) {
    HWND sheet = GetParent(page);
    EXPECT_EQ(PropSheet_SetCurSel(sheet, nullptr, 1), FALSE);
    EXPECT_EQ(PropSheet_SetCurSelByID(sheet, IDD_TEST_DELIVERY_PAGE), FALSE);
    PropSheet_Changed(sheet, page);
    // Zero, as no sibling answers the query any more.
    EXPECT_EQ(PropSheet_QuerySiblings(sheet, 1, 0), 0);
  };
  Then([](HWND sheet) { Driver::PressOk(sheet); });
  EXPECT_EQ(RunBoth(), 1);
  // No CREATE for Delivery between these entries: the requests made above left no new page behind.
  EXPECT_THAT(JournalFrom("Contact DESTROY"), ElementsAre("Contact DESTROY", "Contact RELEASE", "Delivery RELEASE"));
}

TEST_F(PropertySheetTest, APageCanNameTheControlThatGetsTheFocusWhenItIsShown) {
  contact.initialFocusId = IDC_TEST_SUBSCRIBE;
  delivery.initialFocusId = IDC_TEST_CITY;
  Then([&](HWND sheet) {
    // The page's answer wins over the first control, which would get the focus otherwise.
    EXPECT_EQ(GetFocus(), GetDlgItem(contact.dialog, IDC_TEST_SUBSCRIBE));
    // With a null page handle the index decides, so this selects the second page.
    EXPECT_EQ(PropSheet_SetCurSel(sheet, nullptr, 1), TRUE);  // the focus was in the page left
    EXPECT_EQ(GetFocus(), GetDlgItem(delivery.dialog, IDC_TEST_CITY));
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
  // The number in the journal is the control the sheet offered, the first one of the page, not the
  // one the page answered with.
  EXPECT_THAT(Journal(), testing::Contains("Contact QUERYINITIALFOCUS " + std::to_string(IDC_TEST_NAME)));
  EXPECT_THAT(Journal(), testing::Contains("Delivery QUERYINITIALFOCUS " + std::to_string(IDC_TEST_STREET)));
}

TEST_F(PropertySheetTest, HelpGoesToThePageShownAndIsEnabledOnlyForPagesWithHelp) {
  Then([&](HWND sheet) {
    HWND help = GetDlgItem(sheet, IDHELP);
    EXPECT_TRUE(IsWindowVisible(help));
    EXPECT_TRUE(IsWindowEnabled(help));
    Journal().clear();
    ASSERT_TRUE(Driver::PressHelp(sheet));
    // F1 in one of the page's controls asks for the same help.
    HeadlessDriver::Click(GetDlgItem(contact.dialog, IDC_TEST_EMAIL));
    HeadlessDriver::PressKey(VK_F1);
    // One entry comes from the button, the other from F1.
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact HELP", "Contact HELP"));
    Driver::SwitchToPage(sheet, 1);
    EXPECT_FALSE(IsWindowEnabled(help));
    EXPECT_FALSE(Driver::PressHelp(sheet));
    Driver::PressCancel(sheet);
  });
  // Two flags work together: PSH_HASHELP gives the sheet its Help button, and PSP_HASHELP enables
  // it while that page is shown. Delivery lacks the second, so the button turns disabled there.
  EXPECT_EQ(Run({ContactPage(PSP_HASHELP), DeliveryPage()}, PSH_HASHELP), 0);
}

TEST_F(PropertySheetTest, WithoutHelpOrApplyTheirButtonsAreHidden) {
  Then([&](HWND sheet) {
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(sheet, IDHELP)));
    EXPECT_FALSE(IsWindowVisible(Driver::ApplyButton(sheet)));
    // A hidden button takes no click, just like a disabled one.
    EXPECT_FALSE(Driver::PressApply(sheet));
    Driver::PressOk(sheet);
  });
  EXPECT_EQ(RunBoth(PSH_NOAPPLYNOW), 1);
}

TEST_F(PropertySheetTest, TheKeyboardWorksAcrossTheSheetAndThePageShown) {
  Then([&](HWND sheet) {
    // The page shown starts with the focus on its first control.
    EXPECT_EQ(GetFocus(), GetDlgItem(contact.dialog, IDC_TEST_NAME));
    // Tab goes from the page's last control to the sheet's buttons.
    SendMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(contact.dialog, IDC_TEST_VERIFY)), TRUE);
    HeadlessDriver::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(sheet, IDOK));
    // Shift+Tab has to find the way back from the sheet's first button into the page, to the
    // control that was left.
    HeadlessDriver::PressKey(VK_TAB, HeadlessDriver::kShift);
    EXPECT_EQ(GetFocus(), GetDlgItem(contact.dialog, IDC_TEST_VERIFY));
    // A mnemonic of the page.
    HeadlessDriver::PressKey('E', HeadlessDriver::kAlt);
    EXPECT_EQ(GetFocus(), GetDlgItem(contact.dialog, IDC_TEST_EMAIL));
    Journal().clear();
    // Escape acts as the sheet's Cancel button, so the page is asked and then reset.
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunBoth(), 0);
  EXPECT_THAT(JournalFrom("Contact QUERYCANCEL"), testing::Contains("Contact RESET 0"));

  // The second sheet in this test uses the same journal, which still holds the first one's
  // entries.
  Journal().clear();
  Then([&](HWND sheet) {
    // Enter on a page's push button presses it for the page; elsewhere it presses OK.
    Journal().clear();
    // With TRUE as the last argument the message takes a window handle in wParam. It moves the
    // focus the way the dialog manager does, so the default button follows, which a bare SetFocus
    // would not ensure.
    SendMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(contact.dialog, IDC_TEST_VERIFY)), TRUE);
    HeadlessDriver::PressKey(VK_RETURN);
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact CLICKED " + std::to_string(IDC_TEST_VERIFY)));
    // Moves the focus from the button to an edit, so the next Enter falls to the sheet's OK and
    // closes it.
    HeadlessDriver::Click(GetDlgItem(contact.dialog, IDC_TEST_EMAIL));
    HeadlessDriver::PressKey(VK_RETURN);
  });
  EXPECT_EQ(RunBoth(), 1);
  EXPECT_THAT(Journal(), testing::Contains("Contact APPLY 1"));
}

TEST_F(PropertySheetTest, CancelToCloseLeavesOnlyCloseThatAppliesAsOkDoes) {
  Then([&](HWND sheet) {
    // Sent rather than posted, so that the buttons have changed by the time the next line looks at
    // them.
    SendMessageW(sheet, PSM_CANCELTOCLOSE, 0, 0);  // the macro posts it
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(sheet, IDCANCEL)));
    WCHAR text[16] = {};
    GetWindowTextW(GetDlgItem(sheet, IDOK), text, 16);
    EXPECT_EQ(std::u16string(text), u"Close");
    Journal().clear();
    // Escape stands for Cancel, which is disabled now, so no page may hear of it.
    HeadlessDriver::PressKey(VK_ESCAPE);
    EXPECT_FALSE(Driver::PressCancel(sheet));
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_TRUE(Driver::PressOk(sheet));
  });
  // Close still applies the page, so the result is 1 as for OK.
  EXPECT_EQ(RunBoth(), 1);
}

TEST_F(PropertySheetTest, TheOwnerIsDisabledWhileTheSheetRunsAndGetsTheFocusBack) {
  HWND owner = CreateWindowExW(0, WC_STATICW, u"Console", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  // Gives the owner the focus first, so that the check after the sheet shows it being restored.
  SetFocus(owner);
  PROPSHEETPAGEW pages[] = {ContactPage()};
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_PROPSHEETPAGE;
  header.hwndParent = owner;
  header.nPages = 1;
  header.ppsp = pages;
  Then([&](HWND sheet) {
    EXPECT_EQ(GetWindow(sheet, GW_OWNER), owner);
    // A disabled owner takes no input, which is what makes the sheet modal to it.
    EXPECT_FALSE(IsWindowEnabled(owner));
    Driver::PressOk(sheet);
  });
  EXPECT_EQ(PropertySheetW(&header), 1);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetFocus(), owner);
  // Fatal on a mismatch, because the next line reads the first entry.
  ASSERT_EQ(presenter().ModalLoops().size(), 1u);
  EXPECT_EQ(presenter().ModalLoops()[0].result, 1);
  // The owner belongs to the test and outlives the sheet, so it has to be destroyed here.
  DestroyWindow(owner);
}

}  // namespace
}  // namespace sheettest
