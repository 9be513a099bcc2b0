// Menus: building them and their item states, reading both template forms, menu bars, and
// tracking a pop-up menu that the presenter answers from its script.
#include <gmock/gmock.h>

#include "platform/win32/LastError.h"
#include "platform/win32/Menu.h"
#include "tests/platform/windows/WindowFixture.h"

namespace windowtest {
namespace {

using testing::ElementsAre;

// The ids fit into 16 bits, as they must for the template words and for the low word of
// WM_COMMAND.
constexpr UINT kEndSession = 40001, kRefresh = 40002, kDetails = 40004;

// Writes each value as a 16-bit word with the low byte first, the layout of menu templates: 40001
// is 0x9C41 and becomes 0x41, 0x9C. Bits above the sixteenth are lost.
std::vector<BYTE> Words(std::initializer_list<unsigned> words) {
  std::vector<BYTE> bytes;
  for (unsigned word : words) {
    bytes.push_back(static_cast<BYTE>(word & 0xFF));
    bytes.push_back(static_cast<BYTE>(word >> 8));
  }
  return bytes;
}

class MenuTest : public WindowFixture {
 protected:
  // The tests address these items by position: 0 End session, 1 the separator, 2 the grayed
  // Refresh, 3 the submenu with Details. The submenu belongs to the returned menu once it is
  // appended, so the caller destroys only the outer one.
  HMENU SessionMenu() {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kEndSession, u"&End session");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | MF_GRAYED, kRefresh, u"&Refresh");
    HMENU more = CreatePopupMenu();
    AppendMenuW(more, MF_STRING, kDetails, u"&Details");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), u"&More");
    return menu;
  }
};

TEST_F(MenuTest, ItemsKeepTheirStatesAndAreFoundByCommandOrPosition) {
  HMENU menu = SessionMenu();
  EXPECT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_EQ(GetMenuItemID(menu, 0), kEndSession);
  EXPECT_EQ(GetMenuItemID(menu, 3), static_cast<UINT>(-1));  // a submenu has no command
  HMENU more = GetSubMenu(menu, 3);
  ASSERT_NE(more, nullptr);
  // For a submenu the high byte is the number of its items, here one.
  EXPECT_EQ(GetMenuState(menu, 3, MF_BYPOSITION), MF_POPUP | (1u << 8));
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
  // The result is the state before the call, so enabling a grayed item returns MF_GRAYED.
  // CheckMenuItem below answers in the same way.
  EXPECT_EQ(EnableMenuItem(menu, kRefresh, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
  EXPECT_EQ(EnableMenuItem(menu, kDetails, MF_BYCOMMAND | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));  // found in the submenu
  EXPECT_EQ(GetMenuState(more, 0, MF_BYPOSITION), static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(CheckMenuItem(menu, 0, MF_BYPOSITION | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
  EXPECT_EQ(GetMenuState(menu, kEndSession, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(menu, 9999, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(EnableMenuItem(menu, 9999, MF_BYCOMMAND), -1);
  WCHAR text[32] = {};
  // The length counts the "&" but not the terminating zero: 4 for "&End", 1 for the space, 7 for
  // "session".
  EXPECT_EQ(GetMenuStringW(menu, kEndSession, text, 32, MF_BYCOMMAND), 12);
  EXPECT_EQ(std::u16string(text), u"&End session");
  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(IsMenu(more));  // submenus go with their menu
  EXPECT_FALSE(DestroyMenu(menu));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
  EXPECT_EQ(GetMenuItemCount(menu), -1);
}

TEST_F(MenuTest, BothTemplateFormsAreRead) {
  // A pop-up entry has no id word: its text follows the flags directly, and then come its own
  // items. MF_END closes one level, so it appears on the pop-up and again on its last item.
  std::vector<BYTE> standard = Words({
      0, 0,                                    // version 0, no offset
      MF_POPUP | MF_END, 'S', 0,               // popup "S", the last top-level item
      MF_STRING, kEndSession & 0xFFFF, 'E', 0, // "E"
      MF_SEPARATOR, 0, 0,                      // a separator
      MF_GRAYED | MF_END, kRefresh & 0xFFFF, 'R', 0,
  });
  // Unlike the standard form, every item here has an id, and the submenu's help id must start on a
  // four-byte boundary. The words up to the end of "S" take 26 bytes, so one word of padding
  // brings it to 28.
  std::vector<BYTE> extended = Words({
      1, 4, 0, 0,                  // version 1, items after the help id
      0, 0, 0, 0, 0, 0,            // type, state, id 0
      0x81, 'S', 0,                // popup "S", the last top-level item
      0, 0, 0,                     // padding, the submenu's help id
      0, 0, MFS_GRAYED, 0, kEndSession & 0xFFFF, 0,
      0x80, 'E', 0,                // "E", grayed, the last
  });
  HMENU fromStandard = LoadMenuIndirectW(standard.data());
  ASSERT_NE(fromStandard, nullptr);
  HMENU popup = GetSubMenu(fromStandard, 0);
  ASSERT_EQ(GetMenuItemCount(popup), 3);
  EXPECT_EQ(GetMenuItemID(popup, 0), kEndSession);
  EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
  // MF_END belongs to the template only and is not part of the item's state.
  EXPECT_EQ(GetMenuState(popup, kRefresh, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
  DestroyMenu(fromStandard);

  HMENU fromExtended = LoadMenuIndirectW(extended.data());
  ASSERT_NE(fromExtended, nullptr);
  popup = GetSubMenu(fromExtended, 0);
  ASSERT_EQ(GetMenuItemCount(popup), 1);
  // Masked, because MFS_GRAYED has more bits than MF_GRAYED.
  EXPECT_EQ(GetMenuState(popup, kEndSession, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  DestroyMenu(fromExtended);
  EXPECT_EQ(LoadMenuIndirectW(Words({7, 0}).data()), nullptr);  // no such version
  EXPECT_EQ(LoadMenuW(nullptr, MAKEINTRESOURCEW(4711)), nullptr);
}

TEST_F(MenuTest, ATrackedMenuIsPreparedByItsOwnerAndAnsweredFromTheScript) {
  HWND owner = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE));
  HMENU menu = SessionMenu();
  // SessionMenu leaves Refresh grayed, and choosing a grayed item throws. The choice below works
  // only because the owner enables the item before the menu is answered.
  log().reactions[WM_INITMENUPOPUP] = [](HWND, WPARAM menuHandle, LPARAM) -> LRESULT {
    EnableMenuItem(reinterpret_cast<HMENU>(menuHandle), kRefresh, MF_BYCOMMAND | MF_ENABLED);
    return 0;
  };
  presenter().ScriptMenuChoice(kRefresh);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 30, 40, 0, owner, nullptr), static_cast<BOOL>(kRefresh));
  EXPECT_THAT(log().Of(owner, {WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_EXITMENULOOP}),
              ElementsAre(WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_EXITMENULOOP));
  ASSERT_EQ(presenter().TrackedMenus().size(), 1u);
  const auto& tracked = presenter().TrackedMenus()[0];
  EXPECT_EQ(tracked.request.at.x, 30);
  ASSERT_EQ(tracked.items.size(), 4u);
  EXPECT_TRUE(tracked.items[2].enabled);  // as the owner left it
  EXPECT_TRUE(tracked.items[1].separator);
  EXPECT_EQ(tracked.chosen, kRefresh);

  // Without TPM_RETURNCMD the choice is posted to the owner.
  presenter().ScriptMenuChoice(kEndSession);
  log().Clear();
  // The result now says only that the call succeeded; the command itself waits in the owner's
  // queue.
  EXPECT_TRUE(TrackPopupMenuEx(menu, 0, 0, 0, owner, nullptr));
  MSG message{};
  ASSERT_TRUE(PeekMessageW(&message, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(LOWORD(message.wParam), kEndSession);
  // A high word of 0 marks the command as coming from a menu.
  EXPECT_EQ(HIWORD(message.wParam), 0);
  // Dismissed: nothing chosen.
  presenter().ScriptMenuChoice(0);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
  DestroyMenu(menu);
}

TEST_F(MenuTest, ChoosingWhatAPersonCannotChooseFailsLoudly) {
  HWND owner = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE));
  HMENU menu = SessionMenu();
  presenter().ScriptMenuChoice(kRefresh);  // grayed
  EXPECT_THROW(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), win32::PresenterError);
  // The failed attempt has used up the scripted answer, so this call finds none.
  EXPECT_THROW(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), win32::PresenterError);  // unscripted
  // Both menus are on record although their tracking failed.
  EXPECT_EQ(presenter().TrackedMenus().size(), 2u);
  presenter().ScriptMenuChoice(kDetails);  // in an enabled submenu
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, 0, owner, nullptr), static_cast<BOOL>(kDetails));
  DestroyMenu(menu);
}

TEST_F(MenuTest, AMenuBarBelongsToItsWindow) {
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(SessionMenu()), u"&Session");
  // For a window that is not a child this parameter is the menu, and the window takes it over. The
  // test therefore does not destroy the bar itself.
  HWND frame = CreateWindowExW(0, RecordingClass(), u"", WS_OVERLAPPED | WS_CAPTION, 0, 0, 200, 200, nullptr, bar,
                               nullptr, nullptr);
  EXPECT_EQ(GetMenu(frame), bar);
  RECT client{};
  GetClientRect(frame, &client);
  EXPECT_EQ(client.bottom, 200 - 3 - 19 - 19 - 3);  // frame, caption and menu bar
  DestroyWindow(frame);
  EXPECT_FALSE(IsMenu(bar));
  // A child window has an id, here 5, in the place of a menu, so SetMenu fails on it even when it
  // is asked to remove one.
  HWND child = Keep(MakeWindow(Keep(MakeWindow(nullptr, WS_OVERLAPPED)), WS_CHILD, 5));
  EXPECT_FALSE(SetMenu(child, nullptr));
}

}  // namespace
}  // namespace windowtest
