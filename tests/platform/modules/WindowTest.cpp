// The window table: family links, text, ids, enabled and visible state, the active window, and
// what destroying a window takes with it.
#include <gtest/gtest.h>

#include "platform/win32/LastError.h"
#include "platform/win32/Window.h"

namespace {

// Creates windows, then reads, changes and destroys them through the Win32 calls. The fixture
// builds a small family before each of its tests: a visible dialog with an edit and a disabled
// button as children. Destroying the dialog takes the children along, so the teardown needs only
// that one call. Make passes the control id through the menu argument, which is where
// CreateWindowExW takes it for a child window.
HWND Make(HWND parent, DWORD style, int id = 0, LPCWSTR text = u"", LPCWSTR className = u"Static") {
  return CreateWindowExW(0, className, text, style, 0, 0, 10, 10, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    dialog = Make(nullptr, WS_POPUP | WS_VISIBLE, 0, u"Share Properties", u"#32770");
    edit = Make(dialog, WS_CHILD | WS_VISIBLE, 10149, u"PUBLIC", u"Edit");
    button = Make(dialog, WS_CHILD | WS_VISIBLE | WS_DISABLED, 10152, u"Browse...", u"Button");
    // A fatal failure in SetUp skips the test body, so the tests can use the three handles
    // unchecked.
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(button, nullptr);
  }
  void TearDown() override {
    // A test may have destroyed the dialog already, and a second destroy would fail.
    if (IsWindow(dialog)) DestroyWindow(dialog);
  }

  HWND dialog = nullptr;
  HWND edit = nullptr;
  HWND button = nullptr;
};

TEST_F(WindowTest, ChildrenKnowTheirParentAndId) {
  EXPECT_EQ(GetParent(edit), dialog);
  EXPECT_EQ(GetDlgCtrlID(edit), 10149);
  EXPECT_EQ(GetDlgCtrlID(button), 10152);
  EXPECT_EQ(GetDlgCtrlID(dialog), 0);
  EXPECT_EQ(GetWindowLongW(button, GWL_ID), 10152);
  WCHAR name[8];
  EXPECT_EQ(GetClassNameW(edit, name, 8), 4);
  EXPECT_EQ(std::u16string(name), u"Edit");
}

TEST_F(WindowTest, TextIsCopiedWithinTheBuffer) {
  WCHAR text[5] = {};
  // Five units hold four characters and the terminator, so PUBLIC is cut to PUBL and the count
  // returned leaves the terminator out. The length asked for below is still the full 6.
  EXPECT_EQ(GetWindowTextW(edit, text, 5), 4);
  EXPECT_EQ(std::u16string(text), u"PUBL");
  EXPECT_EQ(GetWindowTextLengthW(edit), 6);
  EXPECT_TRUE(SetWindowTextW(edit, u"DATA"));
  EXPECT_EQ(GetWindowTextW(edit, text, 5), 4);
  EXPECT_EQ(std::u16string(text), u"DATA");
  // A null text empties the window's text.
  EXPECT_TRUE(SetWindowTextW(edit, nullptr));
  EXPECT_EQ(GetWindowTextLengthW(edit), 0);
  // With a size of zero there is no room even for a terminator, and the count is 0.
  EXPECT_EQ(GetWindowTextW(edit, text, 0), 0);
}

// The two calls report in opposite senses: EnableWindow returns TRUE if the window was disabled,
// ShowWindow returns TRUE if it was visible.
TEST_F(WindowTest, EnableAndShowReportThePreviousState) {
  EXPECT_FALSE(IsWindowEnabled(button));
  EXPECT_TRUE(EnableWindow(button, TRUE));   // was disabled
  EXPECT_TRUE(IsWindowEnabled(button));
  EXPECT_FALSE(EnableWindow(button, FALSE));  // was enabled
  EXPECT_EQ(GetWindowLongW(button, GWL_STYLE) & static_cast<LONG>(WS_DISABLED),
            static_cast<LONG>(WS_DISABLED));

  EXPECT_TRUE(IsWindowVisible(edit));
  EXPECT_TRUE(ShowWindow(dialog, SW_HIDE));  // was visible
  EXPECT_FALSE(IsWindowVisible(edit));       // a child is visible only with its parent
  // FALSE here means that the dialog was hidden before the call, not that showing it failed.
  EXPECT_FALSE(ShowWindow(dialog, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(edit));
}

TEST_F(WindowTest, ActiveWindowIsTheTopLevelWindow) {
  // The edit is a child, so activating it must make its top-level dialog the active window.
  HWND previous = SetActiveWindow(edit);
  EXPECT_EQ(GetActiveWindow(), dialog);
  SetActiveWindow(previous == nullptr ? dialog : previous);
}

TEST_F(WindowTest, DestroyingAWindowTakesItsChildrenAndOwnedWindows) {
  HWND owned = Make(dialog, WS_POPUP, 0, u"Browse");
  // A child of a child shows that destruction goes down more than one level.
  HWND grandChild = Make(edit, WS_CHILD, 1);
  EXPECT_EQ(GetParent(owned), dialog);  // the owner of a popup
  // The owned popup is made active so that its destruction also has to clear the active window.
  SetActiveWindow(owned);
  EXPECT_EQ(GetActiveWindow(), owned);

  EXPECT_TRUE(DestroyWindow(dialog));
  for (HWND window : {dialog, edit, button, owned, grandChild}) EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_FALSE(DestroyWindow(dialog));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowTest, DestroyingAChildLeavesItsSiblings) {
  EXPECT_TRUE(DestroyWindow(edit));
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_TRUE(IsWindow(button));
  EXPECT_EQ(GetParent(button), dialog);
}

TEST(WindowHandleTest, BadHandlesAndMissingParentsAreRefused) {
  // A child style without a parent has an error code of its own, apart from the one for a bad
  // handle.
  EXPECT_EQ(Make(nullptr, WS_CHILD), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
  auto bogus = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x99));
  EXPECT_EQ(Make(bogus, WS_POPUP), nullptr);
  EXPECT_FALSE(IsWindow(bogus));
  EXPECT_FALSE(IsWindow(nullptr));
  EXPECT_EQ(GetParent(bogus), nullptr);
  EXPECT_EQ(GetDlgCtrlID(bogus), 0);
  EXPECT_FALSE(SetWindowTextW(bogus, u"x"));
  EXPECT_FALSE(IsWindowVisible(bogus));
  EXPECT_FALSE(IsWindowEnabled(bogus));
  EXPECT_EQ(SetActiveWindow(bogus), nullptr);
  // Read directly after SetActiveWindow, so this is the error of that call.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));

  HWND window = Make(nullptr, WS_OVERLAPPED);
  // Zero can also be a genuine value, so only the last error shows that the index was refused.
  EXPECT_EQ(GetWindowLongW(window, 12345), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  EXPECT_EQ(GetParent(window), nullptr);
  DestroyWindow(window);
  // Handles are not reused.
  HWND next = Make(nullptr, WS_OVERLAPPED);
  // The first window is gone before this one is made, so a reused handle would compare equal and a
  // stale copy of it would name the new window.
  EXPECT_NE(next, window);
  EXPECT_FALSE(IsWindow(window));
  DestroyWindow(next);
}

}  // namespace
