// Pages derived from the base in a real modal sheet, driven only as a person drives it: which
// handlers the sheet's notifications reach and in which order for OK, Cancel and Apply, what
// their answers make the sheet do, the answers the page leaves for the sheet, data exchange
// failures keeping the page, and each page object's end: deleted once, its data object
// released exactly as often as it was taken, the module unlocked.
#include <gmock/gmock.h>

#include <cstring>
#include <memory>

#include "client/core/CoreRightToLeft.h"
#include "client/core/CoreUserSettings.h"

#include "platform/afx/ModuleState.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"
#include "tests/client/support/ConsoleSettings.h"
#include "tests/module/pages/ShellPageFixture.h"

namespace pagetest {
namespace {

using testing::Each;
using testing::ElementsAre;
using win32::HeadlessDriver;

// Reads what the page's dialog procedure left in DWLP_MSGRESULT, where a property sheet looks for
// the answer to a notification. The tests below expect 1 for a refused deactivation,
// PSNRET_INVALID_NOCHANGEPAGE for a refused apply and -1 for a refused activation.
LRESULT StoredAnswer(HWND page) { return GetWindowLongPtrW(page, DWLP_MSGRESULT); }

class ShellPageSheetTest : public ShellPageFixture {};

TEST_F(ShellPageSheetTest, TheDescriptorNamesTheModulesResourcesTheTemplateAndThePageFlags) {
  struct Case {
    const char* what;
    bool rightToLeft;
    DWORD flags;
  };
  for (const Case& c : {Case{"left to right", false, PSP_HASHELP | PSP_USECALLBACK},
                        Case{"right to left", true, PSP_HASHELP | PSP_USECALLBACK | PSP_RTLREADING}}) {
    // Set before the page is made, because the descriptor is examined straight after construction,
    // with no sheet in between.
    testsupport::SetConsoleDword(kDisplaySettingsKey, kRightToLeftValue, c.rightToLeft ? 1 : 0);
    // Made while the caller's own state is current, as a console makes it.
    std::unique_ptr<DeliveryPage> page(NewDelivery(DataObject(u"")));
    PROPSHEETPAGEW expected{};
    expected.dwSize = PROPSHEETPAGEW_V3_SIZE;
    expected.dwFlags = c.flags;
    // The test library is expected here although the caller's state is current, so the page must
    // take the handle from the module's state.
    expected.hInstance = library;
    expected.pszTemplate = MAKEINTRESOURCEW(IDD_TEST_DELIVERY_PAGE);
    expected.pfnDlgProc = &CXShellPropertyPage::PageDialogProc;
    // The cast to the base comes before the cast to LPARAM, since the value has to be the address
    // of the CXShellPropertyPage part.
    expected.lParam = reinterpret_cast<LPARAM>(static_cast<CXShellPropertyPage*>(page.get()));
    expected.pfnCallback = &CXShellPropertyPage::PageCallback;
    EXPECT_EQ(std::memcmp(&page->pageDescriptor, &expected, sizeof(expected)), 0) << c.what;
    // The byte comparison only tells that something differs; this one prints the flags when they
    // are the cause.
    EXPECT_EQ(page->pageDescriptor.dwFlags, c.flags) << c.what;
    EXPECT_TRUE(page->autoDelete) << c.what;
    // One in both rounds: the unique_ptr deletes the page at the end of each round, as no sheet
    // ever takes it over, and that gives its lock back.
    EXPECT_EQ(ModuleLocks(), 1) << c.what;
  }
  EXPECT_EQ(ModuleLocks(), 0);
}

TEST_F(ShellPageSheetTest, ThePageTellsItsSheetOfChangesAndOfChangesThatCannotBeUndone) {
  ContactPage* page = NewContact(DataObject(u""));
  ASSERT_TRUE(Add(page));
  Then([&](HWND sheet) {
    page->SetModified(TRUE);
    EXPECT_TRUE(IsWindowEnabled(Driver::ApplyButton(sheet)));
    page->SetModified(FALSE);
    EXPECT_FALSE(IsWindowEnabled(Driver::ApplyButton(sheet)));
    // Disables Cancel for the rest of the sheet's life, which is why the test closes it with OK.
    page->CancelToClose();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(sheet, IDCANCEL)));
    ASSERT_TRUE(Driver::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
}

TEST_F(ShellPageSheetTest, OkKillsThePageShownThenAppliesEveryPageMadeAndDeletesEachPageOnce) {
  ConsoleDataObject* item = DataObject(u"");
  ASSERT_TRUE(Add(NewContact(item)));
  ASSERT_TRUE(Add(NewDelivery(item)));
  EXPECT_EQ(ModuleLocks(), 2);
  // One reference is the fixture's own and each of the two pages holds another.
  EXPECT_EQ(item->ReferenceCount(), 3u);

  std::vector<std::string> beforeOk;
  Then([&](HWND sheet) {
    ASSERT_TRUE(Driver::SwitchToPage(sheet, 1));
    // Splits the journal at the press of OK. StatesSeen is not emptied, so the check of the states
    // below still covers the handlers from before it.
    beforeOk = TakeJournal();
    ASSERT_TRUE(Driver::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);

  // Delivery INIT appears only after Contact has agreed to be left: a page's dialog is made when
  // the page is first shown.
  EXPECT_THAT(beforeOk, ElementsAre("Contact INIT", "Contact SETACTIVE", "Contact KILLACTIVE",
                                    "Delivery INIT", "Delivery SETACTIVE"));
  // Only the page in front is asked to deactivate. Apply and OK then come as a pair for each page,
  // in the order added, and the deletions follow once both pairs are through.
  EXPECT_THAT(Journal(), ElementsAre("Delivery KILLACTIVE", "Contact APPLY", "Contact OK",
                                     "Delivery APPLY", "Delivery OK", "Contact DELETED",
                                     "Delivery DELETED"));
  // Reading the item at initialisation takes and gives back references of its own.
  EXPECT_EQ(item->ReleaseCalls(), item->AddRefCalls());
  // The reference left is the fixture's, which TearDown releases.
  EXPECT_EQ(item->ReferenceCount(), 1u);
  EXPECT_EQ(ModuleLocks(), 0);
  // Every handler and the deletion ran in the module's state, and the caller's came back.
  EXPECT_THAT(StatesSeen(), Each(AfxGetStaticModuleState()));
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
}

TEST_F(ShellPageSheetTest, CancelAsksThePageShownThenResetsEveryPageMade) {
  ConsoleDataObject* item = DataObject(u"");
  ASSERT_TRUE(Add(NewContact(item)));
  ASSERT_TRUE(Add(NewDelivery(item)));
  Then([](HWND sheet) {
    ASSERT_TRUE(Driver::SwitchToPage(sheet, 1));
    Journal().clear();
    ASSERT_TRUE(Driver::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  // No KILLACTIVE appears: Cancel puts its question to the page in front, then gives each page its
  // RESET and CANCEL in the order added.
  EXPECT_THAT(Journal(), ElementsAre("Delivery QUERYCANCEL", "Contact RESET", "Contact CANCEL",
                                     "Delivery RESET", "Delivery CANCEL", "Contact DELETED",
                                     "Delivery DELETED"));
}

TEST_F(ShellPageSheetTest, ApplyAfterAChangeAppliesAndReactivatesThePageWhichStaysOpen) {
  ConsoleDataObject* item = DataObject(u"");
  ContactPage* contactPage = NewContact(item);
  ASSERT_TRUE(Add(contactPage));
  Then([&](HWND sheet) {
    // Nothing changed yet: the sheet offers no Apply.
    EXPECT_FALSE(IsWindowEnabled(Driver::ApplyButton(sheet)));
    // Replacing the text raises EN_CHANGE, which the message map leads to OnFirstFieldChanged and
    // so to SetModified; that is what enables Apply.
    ASSERT_TRUE(HeadlessDriver::ReplaceText(GetDlgItem(Driver::CurrentPage(sheet), IDC_TEST_NAME),
                                            u"Grace"));
    EXPECT_TRUE(IsWindowEnabled(Driver::ApplyButton(sheet)));
    Journal().clear();
    ASSERT_TRUE(Driver::PressApply(sheet));
    // Taking the journal here leaves only the entries of the later Cancel for the check after Run.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Contact KILLACTIVE", "Contact APPLY", "Contact OK", "Contact SETACTIVE"));
    // Read while the sheet is still open, because the page object deletes itself before Run
    // returns.
    EXPECT_EQ(contactPage->name, u"Grace");
    EXPECT_FALSE(IsWindowEnabled(Driver::ApplyButton(sheet)));
    ASSERT_TRUE(Driver::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 1);  // saved by the Apply, though closed with Cancel
  EXPECT_THAT(Journal(), ElementsAre("Contact QUERYCANCEL", "Contact RESET", "Contact CANCEL",
                                     "Contact DELETED"));
}

TEST_F(ShellPageSheetTest, APageWhoseDialogIsNeverMadeDeletesItselfAndReleasesItsItemOnce) {
  // Each page gets an item of its own, so that the reference counts of the page left unshown can
  // be read apart from the other's.
  ConsoleDataObject* shown = DataObject(u"");
  ConsoleDataObject* neverShown = DataObject(u"");
  ASSERT_TRUE(Add(NewContact(shown)));
  ASSERT_TRUE(Add(NewDelivery(neverShown)));
  Then([](HWND sheet) { ASSERT_TRUE(Driver::PressOk(sheet)); });
  EXPECT_EQ(Run(), 1);
  // Delivery has a single entry, its deletion: without a dialog it is neither activated nor
  // applied.
  EXPECT_THAT(Journal(), ElementsAre("Contact INIT", "Contact SETACTIVE", "Contact KILLACTIVE",
                                     "Contact APPLY", "Contact OK", "Contact DELETED",
                                     "Delivery DELETED"));
  // The one reference is that held by the page itself; reading the item, which takes more, belongs
  // to the initialisation that did not happen here.
  EXPECT_EQ(neverShown->AddRefCalls(), 1u);
  EXPECT_EQ(neverShown->ReleaseCalls(), 1u);
  EXPECT_EQ(neverShown->ReferenceCount(), 1u);
  EXPECT_EQ(ModuleLocks(), 0);
}

TEST_F(ShellPageSheetTest, APageTheShellRefusesIsDestroyedAtOnceAndNoHandleIsGiven) {
  ConsoleDataObject* item = DataObject(u"");
  ContactPage* page = NewContact(item);
  auto refuse = [](HPROPSHEETPAGE, LPARAM) -> BOOL { return FALSE; };
  // The page is deleted inside this call, so the pointer must not be used afterwards; the checks
  // go through the journal and the item instead.
  EXPECT_EQ(page->CreatePage(refuse, 0), nullptr);
  EXPECT_THAT(Journal(), ElementsAre("Contact DELETED"));
  EXPECT_EQ(item->ReleaseCalls(), 1u);
  EXPECT_EQ(item->ReferenceCount(), 1u);
  EXPECT_EQ(ModuleLocks(), 0);
}

TEST_F(ShellPageSheetTest, ARefusingKillActiveKeepsThePageInFrontAndTheSheetOpen) {
  // The pages hold a reference to this script rather than a copy, and read it each time a handler
  // runs.
  contact.refuseKillActive = true;
  ConsoleDataObject* item = DataObject(u"");
  ASSERT_TRUE(Add(NewContact(item)));
  ASSERT_TRUE(Add(NewDelivery(item)));
  Then([](HWND sheet) {
    HWND page = Driver::CurrentPage(sheet);
    Journal().clear();
    // The switch is meant to fail, so its result is not asserted; the index on the next line tells
    // the outcome.
    Driver::SwitchToPage(sheet, 1);
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 0);
    EXPECT_EQ(StoredAnswer(page), 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact KILLACTIVE"));  // the other page was never made

    ASSERT_TRUE(Driver::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact KILLACTIVE"));  // nothing applied
    // Cancel sends no KILLACTIVE, so even a page that refuses to be left can be closed this way.
    ASSERT_TRUE(Driver::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ShellPageSheetTest, ARefusingApplyAnswersTwoAndTheSheetStaysOpenOnThatPage) {
  delivery.refuseApply = true;
  ConsoleDataObject* item = DataObject(u"");
  ASSERT_TRUE(Add(NewContact(item)));
  ASSERT_TRUE(Add(NewDelivery(item)));
  Then([](HWND sheet) {
    ASSERT_TRUE(Driver::SwitchToPage(sheet, 1));
    HWND page = Driver::CurrentPage(sheet);
    Journal().clear();
    ASSERT_TRUE(Driver::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));
    EXPECT_EQ(Driver::CurrentPage(sheet), page);
    EXPECT_EQ(StoredAnswer(page), PSNRET_INVALID_NOCHANGEPAGE);
    // Contact comes first and is already applied when Delivery refuses; the refusal does not take
    // that back, it only stops the sheet from closing.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Delivery KILLACTIVE", "Contact APPLY", "Contact OK", "Delivery APPLY"));
    ASSERT_TRUE(Driver::PressCancel(sheet));
  });
  // Zero although Contact was applied: the OK as a whole did not go through, unlike the successful
  // Apply tested above, after which Cancel still gives 1.
  EXPECT_EQ(Run(), 0);
}

TEST_F(ShellPageSheetTest, ARefusingSetActiveAnswersMinusOneAndThePageShownStays) {
  delivery.refuseSetActive = true;
  ConsoleDataObject* item = DataObject(u"");
  ASSERT_TRUE(Add(NewContact(item)));
  DeliveryPage* deliveryPage = NewDelivery(item);
  ASSERT_TRUE(Add(deliveryPage));
  Then([&](HWND sheet) {
    HWND shown = Driver::CurrentPage(sheet);
    Journal().clear();
    Driver::SwitchToPage(sheet, 1);
    EXPECT_EQ(Driver::CurrentPage(sheet), shown);
    // The dialog is made and initialised before the page is asked to become active, so it has a
    // window, and a stored answer, even though it was refused.
    ASSERT_NE(deliveryPage->GetSafeHwnd(), nullptr);
    EXPECT_EQ(StoredAnswer(deliveryPage->GetSafeHwnd()), -1);
    // Contact gave its consent to be left, yet gets no second SETACTIVE when the sheet falls back
    // to it.
    EXPECT_THAT(TakeJournal(), ElementsAre("Contact KILLACTIVE", "Delivery INIT", "Delivery SETACTIVE"));
    ASSERT_TRUE(Driver::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ShellPageSheetTest, DataExchangeMovesMembersInAtInitialisationAndAFailureKeepsThePage) {
  ConsoleDataObject* item = DataObject(u"");
  ASSERT_TRUE(Add(NewContact(item)));
  DeliveryPage* deliveryPage = NewDelivery(item);
  ASSERT_TRUE(Add(deliveryPage));
  Then([&](HWND sheet) {
    HWND contactDialog = Driver::CurrentPage(sheet);
    WCHAR text[64] = {};
    // The text comes from the member's initial value, moved into the control when the page was
    // initialised.
    GetDlgItemTextW(contactDialog, IDC_TEST_NAME, text, 64);
    EXPECT_EQ(std::u16string(text), u"Ada");
    EXPECT_EQ(IsDlgButtonChecked(contactDialog, IDC_TEST_SUBSCRIBE), static_cast<UINT>(BST_CHECKED));

    ASSERT_TRUE(Driver::SwitchToPage(sheet, 1));
    HWND postcode = GetDlgItem(Driver::CurrentPage(sheet), IDC_TEST_POSTCODE);
    GetWindowTextW(postcode, text, 64);
    EXPECT_EQ(std::u16string(text), u"1234");

    ASSERT_TRUE(HeadlessDriver::ReplaceText(postcode, u"12"));
    // Counted beforehand so that the check measures only the prompt raised by the failed switch.
    const std::size_t boxesBefore = presenter().MessageBoxes().size();
    // Leaving the page runs the exchange: 12 lies below the minimum of 1000, so the prompt
    // appears, the focus returns to the postcode and the page stays.
    Driver::SwitchToPage(sheet, 0);
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 1);
    EXPECT_EQ(presenter().MessageBoxes().size(), boxesBefore + 1);  // the framework's prompt
    EXPECT_EQ(GetFocus(), postcode);

    ASSERT_TRUE(HeadlessDriver::ReplaceText(postcode, u"4711"));
    ASSERT_TRUE(Driver::SwitchToPage(sheet, 0));
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 0);
    // 4711 lies within 1000 to 9999, so the same switch now succeeds and the member holds the
    // number while the page object still exists.
    EXPECT_EQ(deliveryPage->postcode, 4711);
    ASSERT_TRUE(Driver::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
}

}  // namespace
}  // namespace pagetest
