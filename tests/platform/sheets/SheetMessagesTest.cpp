// What a page can ask of its sheet through the PSM_* messages sent to its parent window, and
// the sheet's title.
#include <gmock/gmock.h>

#include "platform/extras/WindowFacts.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"
#include "tests/platform/sheets/SheetFixture.h"

namespace sheettest {
namespace {

using testing::ElementsAre;

// Sent rather than posted, so the button's effect is complete when the call returns and its answer
// can be checked.
LRESULT PressButton(HWND sheet, int button) {
  return SendMessageW(sheet, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
}

class SheetMessagesTest : public SheetFixture {};

// The script is only queued by Then; it runs inside RunBoth's modal loop, so the locals it
// captures by reference are still alive, and its closing PressCancel is what lets RunBoth return.
TEST_F(SheetMessagesTest, SelectingAPageByIndexHandleOrIdAsksThePagesAsATabClickDoes) {
  HPROPSHEETPAGE deliveryHandle = nullptr;
  Then([&](HWND sheet) {
    // Drops the lines from opening the sheet, so the list below starts with the first switch.
    Journal().clear();
    EXPECT_EQ(PropSheet_SetCurSel(sheet, nullptr, 1), TRUE);
    EXPECT_EQ(Driver::CurrentPage(sheet), delivery.dialog);
    deliveryHandle = reinterpret_cast<HPROPSHEETPAGE>(SendMessageW(sheet, PSM_INDEXTOPAGE, 1, 0));
    EXPECT_EQ(PropSheet_SetCurSelByID(sheet, IDD_TEST_CONTACT_PAGE), TRUE);
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 0);
    EXPECT_EQ(PropSheet_SetCurSel(sheet, deliveryHandle, 0), TRUE);  // the handle wins over the index
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 1);
    // No page has index 7 or id 999. Both are turned down before the page shown is asked to leave,
    // so neither adds a journal line.
    EXPECT_EQ(PropSheet_SetCurSel(sheet, nullptr, 7), FALSE);
    EXPECT_EQ(PropSheet_SetCurSelByID(sheet, 999), FALSE);
    delivery.killActive = TRUE;
    EXPECT_EQ(PropSheet_SetCurSel(sheet, nullptr, 0), FALSE);
    // Index 1 gives the first four lines, as Delivery is made on its first showing; the id and the
    // handle give two each; the refused switch ends at KILLACTIVE with no SETACTIVE after it.
    EXPECT_THAT(Journal(), ElementsAre("Contact KILLACTIVE", "Delivery CREATE", "Delivery INITDIALOG",
                                       "Delivery SETACTIVE", "Delivery KILLACTIVE", "Contact SETACTIVE",
                                       "Contact KILLACTIVE", "Delivery SETACTIVE", "Delivery KILLACTIVE"));
    delivery.killActive = FALSE;
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
  EXPECT_NE(deliveryHandle, nullptr);
}

TEST_F(SheetMessagesTest, PagesAndTheirDialogsAreFoundByIndex) {
  Then([&](HWND sheet) {
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(sheet, PSM_INDEXTOHWND, 0, 0)), contact.dialog);
    EXPECT_EQ(SendMessageW(sheet, PSM_INDEXTOHWND, 1, 0), 0);  // not made yet
    EXPECT_EQ(SendMessageW(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(contact.dialog), 0), 0);
    // The sheet's own window is no page; the answer is -1 because 0 is a valid index.
    EXPECT_EQ(SendMessageW(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(sheet), 0), -1);
    LRESULT page = SendMessageW(sheet, PSM_INDEXTOPAGE, 1, 0);
    // The page handle travels in lParam, and wParam stays 0.
    EXPECT_EQ(SendMessageW(sheet, PSM_PAGETOINDEX, 0, page), 1);
    EXPECT_EQ(SendMessageW(sheet, PSM_INDEXTOPAGE, 2, 0), 0);
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
}

TEST_F(SheetMessagesTest, QuerySiblingsAsksThePagesMadeInOrderUntilOneAnswers) {
  Then([&](HWND sheet) {
    // Makes Delivery's dialog, so that there are two pages to ask.
    Driver::SwitchToPage(sheet, 1);
    Journal().clear();
    EXPECT_EQ(PropSheet_QuerySiblings(GetParent(delivery.dialog), 5, 0), 0);
    // A nonzero answer ends the round: query 5 reaches both pages, query 6 stops at Contact.
    contact.querySiblings = 42;
    EXPECT_EQ(PropSheet_QuerySiblings(sheet, 6, 0), 42);
    EXPECT_THAT(Journal(), ElementsAre("Contact QUERYSIBLINGS 5", "Delivery QUERYSIBLINGS 5", "Contact QUERYSIBLINGS 6"));
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
}

TEST_F(SheetMessagesTest, PressButtonDoesWhatAClickDoes) {
  Then([&](HWND sheet) {
    Journal().clear();
    // The message's own answers; its macro posts it.
    EXPECT_EQ(PressButton(GetParent(contact.dialog), PSBTN_HELP), TRUE);  // hidden: nothing
    EXPECT_EQ(PressButton(sheet, PSBTN_NEXT), FALSE);                      // a wizard's
    // Marks Contact as changed, so that Apply has something to do.
    PropSheet_Changed(sheet, contact.dialog);
    EXPECT_EQ(PressButton(sheet, PSBTN_APPLYNOW), TRUE);
    // Delivery was never made, so it gets no APPLY; Contact is activated again because the sheet
    // stays open.
    EXPECT_THAT(Journal(), ElementsAre("Contact KILLACTIVE", "Contact APPLY 0", "Contact SETACTIVE"));
    // Posted, the button's effect comes once the sheet's loop has it.
    PropSheet_PressButton(sheet, PSBTN_OK);
    EXPECT_TRUE(IsWindowVisible(sheet));
  });
  // The posted OK closes the sheet, and the result is 1 because changes were applied.
  EXPECT_EQ(RunBoth(), 1);
}

TEST_F(SheetMessagesTest, TheTitleComesFromTheHeaderAPageOrPsmSetTitle) {
  Then([&](HWND sheet) {
    EXPECT_EQ(win32::ReadWindowText(sheet), u"Properties for Order");
    EXPECT_EQ(TabText(sheet, 0), u"Contact");  // the templates' captions
    EXPECT_EQ(TabText(sheet, 1), u"Delivery");
    // Without PSH_PROPTITLE the text replaces the whole title, even on a sheet opened with that
    // flag; passing it again brings the prefix back.
    PropSheet_SetTitle(sheet, 0, u"Order 7");
    EXPECT_EQ(win32::ReadWindowText(sheet), u"Order 7");
    PropSheet_SetTitle(sheet, PSH_PROPTITLE, u"Order 8");
    EXPECT_EQ(win32::ReadWindowText(sheet), u"Properties for Order 8");
    // A page reaches its sheet as its parent window.
    SetWindowTextW(GetParent(contact.dialog), u"Order 9");
    EXPECT_EQ(win32::ReadWindowText(sheet), u"Order 9");
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(PSH_PROPTITLE), 0);
}

TEST_F(SheetMessagesTest, IsDialogMessageRunsTheSheetsKeyboardInterface) {
  Then([&](HWND sheet) {
    HWND name = GetDlgItem(contact.dialog, IDC_TEST_NAME);
    // TRUE in lParam says that wParam is the control's handle, not a direction to move in.
    SendMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(name), TRUE);
    MSG tab{name, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    EXPECT_EQ(PropSheet_IsDialogMessage(sheet, &tab), TRUE);
    EXPECT_EQ(GetFocus(), GetDlgItem(contact.dialog, IDC_TEST_EMAIL));
    // A message for no window is not the sheet's, so FALSE leaves it to the caller.
    MSG elsewhere{nullptr, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    EXPECT_EQ(PropSheet_IsDialogMessage(sheet, &elsewhere), FALSE);
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunBoth(), 0);
}

TEST_F(SheetMessagesTest, TheSheetStartsOnTheStartPageAndPagesAreLaidOutInsideTheTabs) {
  Then([&](HWND sheet) {
    EXPECT_EQ(Driver::CurrentPage(sheet), delivery.dialog);
    // Only the start page is made at first, so Contact's script has no dialog yet.
    EXPECT_EQ(contact.dialog, nullptr);
    EXPECT_EQ(GetParent(delivery.dialog), sheet);
    auto style = static_cast<DWORD>(GetWindowLongW(delivery.dialog, GWL_STYLE));
    // The mask checks both ways: WS_CHILD and DS_CONTROL must be set, WS_CAPTION and WS_DISABLED
    // must be clear.
    EXPECT_EQ(style & (WS_CHILD | WS_CAPTION | WS_DISABLED | DS_CONTROL), WS_CHILD | DS_CONTROL);
    // With this style, keyboard navigation in the sheet goes into the page's own controls.
    EXPECT_NE(GetWindowLongW(delivery.dialog, GWL_EXSTYLE) & static_cast<LONG>(WS_EX_CONTROLPARENT), 0);
    RECT tab{}, page{}, ok{};
    GetWindowRect(Driver::TabControl(sheet), &tab);
    GetWindowRect(delivery.dialog, &page);
    GetWindowRect(GetDlgItem(sheet, IDOK), &ok);
    EXPECT_GT(page.top, tab.top);  // below the tabs
    EXPECT_LE(page.bottom, tab.bottom);
    EXPECT_GE(page.left, tab.left);
    EXPECT_LE(page.right, tab.right);
    EXPECT_GE(ok.top, tab.bottom);
    // The largest template (Delivery: 200 x 128 dialog units) sets the size.
    EXPECT_EQ(page.right - page.left, 300);
    // Dialog units are quarters of the base width and eighths of the base height. With base units
    // of 6 by 13 pixels, 200 * 6 / 4 = 300 and 128 * 13 / 8 = 208, so another dialog font would
    // change both numbers.
    EXPECT_EQ(page.bottom - page.top, 208);
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(Run({ContactPage(), DeliveryPage()}, PSH_DEFAULT, 1), 0);
}

}  // namespace
}  // namespace sheettest
