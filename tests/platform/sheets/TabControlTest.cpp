// The tab control on its own, in a window that records what the tabs tell it: items, the
// selection programs set silently, and the selection a person changes, which the parent may
// refuse.
#include <gmock/gmock.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/PresenterScope.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Window.h"

namespace sheettest {
namespace {

using testing::ElementsAre;
using win32::HeadlessDriver;

// Kept at namespace scope because ParentProcedure is a plain callback with no pointer to the
// fixture. SetUp resets both this and refuseChange, so nothing leaks from one test into the next.
std::vector<UINT> notices;
bool refuseChange = false;

LRESULT CALLBACK ParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    notices.push_back(code);
    // A TRUE answer to TCN_SELCHANGING keeps the current tab selected. Other codes always get 0,
    // even while refuseChange is set.
    return code == TCN_SELCHANGING && refuseChange ? TRUE : 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class TabControlTest : public testing::Test {
 protected:
  void SetUp() override {
    notices.clear();
    refuseChange = false;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    WNDCLASSEXW parentClass{};
    parentClass.cbSize = sizeof(parentClass);
    parentClass.lpfnWndProc = ParentProcedure;
    parentClass.lpszClassName = u"TabParent";
    // SetUp runs for each test, so the class name may already be registered by an earlier one; the
    // result is not checked.
    RegisterClassExW(&parentClass);
    parent = CreateWindowExW(0, u"TabParent", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr,
                             nullptr);
    tab = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 300, 200, parent,
                          reinterpret_cast<HMENU>(5), nullptr, nullptr);
    ASSERT_NE(tab, nullptr);
    // Copied by value because TCITEMW takes a non-const text pointer. Index 99 lies past the end
    // each time, so the tabs keep this order as 0, 1 and 2.
    for (std::u16string text : {u"General", u"Sharing", u"Security"}) {
      TCITEMW item{TCIF_TEXT, 0, 0, text.data(), 0, 0, 0};
      SendMessageW(tab, TCM_INSERTITEMW, 99, reinterpret_cast<LPARAM>(&item));  // at the end
    }
  }
  // Destroying the parent takes its child tab control with it.
  void TearDown() override { DestroyWindow(parent); }

  // Clicks the middle of the tab's rectangle, which the control reports in its own client
  // coordinates.
  bool ClickTab(int index) {
    RECT rect{};
    SendMessageW(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    return HeadlessDriver::ClickAt(tab, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  }
  LRESULT Selected() { return SendMessageW(tab, TCM_GETCURSEL, 0, 0); }

  // As a member it exists before SetUp creates the windows and outlives their destruction in
  // TearDown.
  win32::PresenterScope<win32::HeadlessPresenter> scope;
  HWND parent = nullptr;
  HWND tab = nullptr;
};

TEST_F(TabControlTest, ItemsKeepTheirTextsAndTheFirstIsSelected) {
  EXPECT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(Selected(), 0);
  WCHAR text[5] = {};
  // The size of 5 counts the terminator, leaving room for four characters of "Sharing".
  TCITEMW item{TCIF_TEXT, 0, 0, text, 5, 0, 0};
  ASSERT_TRUE(SendMessageW(tab, TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(std::u16string(text), u"Shar");  // cut to the buffer
  EXPECT_FALSE(SendMessageW(tab, TCM_GETITEMW, 3, reinterpret_cast<LPARAM>(&item)));
  RECT first{}, second{};
  SendMessageW(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  SendMessageW(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
  EXPECT_EQ(second.left, first.right);
  TCHITTESTINFO hit{{second.left + 1, second.top + 1}, 0};
  EXPECT_EQ(SendMessageW(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
  EXPECT_EQ(hit.flags, TCHT_ONITEMLABEL);
}

TEST_F(TabControlTest, ProgramsSelectSilentlyAndPeopleSelectWithTheParentsConsent) {
  // TCM_SETCURSEL returns the previous selection, here 0. Index 7 is out of range, so the next
  // call returns -1 and leaves tab 2 selected.
  EXPECT_EQ(SendMessageW(tab, TCM_SETCURSEL, 2, 0), 0);
  EXPECT_EQ(SendMessageW(tab, TCM_SETCURSEL, 7, 0), -1);
  EXPECT_EQ(Selected(), 2);
  EXPECT_TRUE(notices.empty());

  ASSERT_TRUE(ClickTab(1));
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(GetFocus(), tab);
  refuseChange = true;
  ClickTab(0);
  EXPECT_EQ(Selected(), 1);
  refuseChange = false;
  HeadlessDriver::PressKey(VK_RIGHT);
  EXPECT_EQ(Selected(), 2);
  HeadlessDriver::PressKey(VK_RIGHT);  // already the last
  EXPECT_EQ(Selected(), 2);
  // The accepted click gives the first pair, the refused one a lone TCN_SELCHANGING. The first
  // arrow key gives TCN_KEYDOWN and then a pair; the second, with no tab further right, only
  // TCN_KEYDOWN.
  EXPECT_THAT(notices, ElementsAre(TCN_SELCHANGING, TCN_SELCHANGE, TCN_SELCHANGING, TCN_KEYDOWN, TCN_SELCHANGING,
                                   TCN_SELCHANGE, TCN_KEYDOWN));
}

}  // namespace
}  // namespace sheettest
