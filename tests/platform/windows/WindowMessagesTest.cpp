// Windows and their messages: the order of creation and destruction, sent against posted
// messages, the queue, subclassing, window values, focus, enabling, visibility, family and
// geometry, and a window destroyed inside its own message.
#include <gmock/gmock.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/LastError.h"
#include "tests/platform/windows/WindowFixture.h"

namespace windowtest {
namespace {

using testing::ElementsAre;
using testing::Pair;

class WindowMessagesTest : public WindowFixture {};

TEST_F(WindowMessagesTest, CreationSendsNcCreateCreateThenSizeMoveAndShows) {
  HWND parent = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE));
  // Drops what the parent received during its own creation. Clear removes reactions as well, so it
  // has to come before the one set below.
  log().Clear();
  CREATESTRUCTW seen{};
  std::u16string name;
  // The structure and the name it points to are valid only during the message, so the name is
  // copied into a string here. DefWindowProcW has to be called because the reaction takes its
  // place: its answer lets the creation go on, and it stores the title read back below.
  log().reactions[WM_NCCREATE] = [&](HWND window, WPARAM wParam, LPARAM lParam) {
    seen = *reinterpret_cast<const CREATESTRUCTW*>(lParam);
    name = seen.lpszName;
    return DefWindowProcW(window, WM_NCCREATE, wParam, lParam);
  };
  HWND child = MakeWindow(parent, WS_CHILD | WS_VISIBLE, 7, u"Label");
  ASSERT_NE(child, nullptr);
  EXPECT_THAT(log().Of(child, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}),
              ElementsAre(WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW));
  // The parent hears of the child after the child's WM_CREATE.
  EXPECT_THAT(log().Of(parent, {WM_PARENTNOTIFY}), ElementsAre(WM_PARENTNOTIFY));
  EXPECT_EQ(seen.hwndParent, parent);
  EXPECT_EQ(seen.style & static_cast<LONG>(WS_VISIBLE), static_cast<LONG>(WS_VISIBLE));
  EXPECT_EQ(GetWindowLongW(child, GWL_STYLE) & static_cast<LONG>(WS_VISIBLE), static_cast<LONG>(WS_VISIBLE));
  EXPECT_EQ(name, u"Label");
  WCHAR text[8] = {};
  GetWindowTextW(child, text, 8);  // DefWindowProcW took the name on WM_NCCREATE
  EXPECT_EQ(std::u16string(text), u"Label");
  // The id passed to MakeWindow, which went in through the menu parameter.
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_TRUE(IsWindowVisible(child));
}

// Creation can be refused at two points with different answers: FALSE from WM_NCCREATE or -1 from
// WM_CREATE. Both must give a null handle.
TEST_F(WindowMessagesTest, RefusedCreationLeavesNoWindow) {
  struct Case {
    UINT message;
    LRESULT answer;
  };
  for (Case c : {Case{WM_NCCREATE, FALSE}, Case{WM_CREATE, -1}}) {
    // Also removes the reaction of the previous round, which would otherwise refuse the window
    // before WM_CREATE is reached.
    log().Clear();
    log().reactions[c.message] = [c](HWND, WPARAM, LPARAM) { return c.answer; };
    EXPECT_EQ(MakeWindow(nullptr, WS_OVERLAPPED), nullptr) << c.message;
    ASSERT_FALSE(log().received.empty());
    // MakeWindow returned null, so the handle the window had during the attempt is taken from the
    // first recorded message.
    HWND attempted = log().received.front().window;
    EXPECT_FALSE(IsWindow(attempted));
    EXPECT_EQ(log().Of(attempted, {WM_NCDESTROY}).size(), 1u) << "the record is released once";
  }
}

TEST_F(WindowMessagesTest, DestructionGoesDestroyParentFirstAndNcDestroyParentLast) {
  HWND owner = MakeWindow(nullptr, WS_OVERLAPPED);
  HWND child = MakeWindow(owner, WS_CHILD, 1);
  HWND grandChild = MakeWindow(child, WS_CHILD, 2);
  // WS_POPUP with a parent argument makes an owned top-level window, not a child, so it is
  // destroyed as a unit of its own.
  HWND owned = MakeWindow(owner, WS_POPUP);
  log().Clear();
  ASSERT_TRUE(DestroyWindow(owner));
  // WM_DESTROY runs from the parent down to the grandchild, WM_NCDESTROY from the grandchild back
  // up. A parent can therefore still reach its children in WM_DESTROY, and is the last of its tree
  // to be released.
  EXPECT_THAT(log().Sequence({WM_DESTROY, WM_NCDESTROY}),
              ElementsAre(Pair(owned, WM_DESTROY), Pair(owned, WM_NCDESTROY),  // owned windows go first
                          Pair(owner, WM_DESTROY), Pair(child, WM_DESTROY), Pair(grandChild, WM_DESTROY),
                          Pair(grandChild, WM_NCDESTROY), Pair(child, WM_NCDESTROY), Pair(owner, WM_NCDESTROY)));
  for (HWND window : {owner, child, grandChild, owned}) EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowMessagesTest, ChildrenAreStillWindowsWhileTheParentHearsWmDestroy) {
  HWND parent = MakeWindow(nullptr, WS_OVERLAPPED);
  HWND child = MakeWindow(parent, WS_CHILD, 1);
  bool childAlive = false;
  // Reactions are chosen by message alone, so this one runs for the child too; without the window
  // check the child's own WM_DESTROY would overwrite the answer. It refers to locals of the test,
  // which works because both windows are destroyed before the test returns.
  log().reactions[WM_DESTROY] = [&](HWND window, WPARAM, LPARAM) -> LRESULT {
    if (window == parent) childAlive = IsWindow(child) && GetParent(child) == parent;
    return 0;
  };
  DestroyWindow(parent);
  EXPECT_TRUE(childAlive);
}

TEST_F(WindowMessagesTest, AWindowDestroyedInsideItsOwnMessageStaysValidUntilItReturns) {
  // Not passed to Keep, as the window destroys itself in the reaction below.
  HWND window = MakeWindow(nullptr, WS_OVERLAPPED, 0, u"Doomed");
  bool stillReadable = false;
  log().reactions[WM_USER] = [&](HWND self, WPARAM, LPARAM) -> LRESULT {
    DestroyWindow(self);
    // The record lingers while this message is handled: reading it is no use-after-free.
    stillReadable = !IsWindow(self) && GetWindowTextLengthW(self) == 0;
    // A message sent to the handle after its destruction must do no harm, even while the outer
    // message is still being handled.
    SendMessageW(self, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"gone"));
    return 42;
  };
  // The reaction's answer reaches the sender although the window was destroyed before it was
  // returned.
  EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 42);
  EXPECT_TRUE(stillReadable);
  EXPECT_FALSE(IsWindow(window));
  // Once the outer message has returned the handle is plainly invalid. An answer of 0 could also
  // come from a living window, so the last error, cleared first, tells the two apart.
  SetLastError(0);
  EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowMessagesTest, SentMessagesRunAtOncePostedOnesWhenRetrieved) {
  HWND window = Keep(MakeWindow(nullptr, WS_OVERLAPPED));
  log().Clear();
  log().reactions[WM_USER + 1] = [](HWND, WPARAM wParam, LPARAM) -> LRESULT { return static_cast<LRESULT>(wParam * 2); };
  // The reaction doubles wParam, so 21 comes back as 42: the procedure has run before SendMessageW
  // returns.
  EXPECT_EQ(SendMessageW(window, WM_USER + 1, 21, 0), 42);
  ASSERT_TRUE(PostMessageW(window, WM_USER + 2, 1, 0));
  ASSERT_TRUE(PostMessageW(window, WM_USER + 3, 2, 0));
  // Posting only puts the messages in the queue; the window procedure has seen neither yet.
  EXPECT_THAT(log().Of(window, {WM_USER + 2, WM_USER + 3}), ElementsAre());

  MSG message{};
  // PM_NOREMOVE copies the first message and leaves it in the queue, which is why GetMessageW can
  // still fetch it below.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 2));
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_USER + 3, WM_USER + 3, PM_REMOVE));  // the filter skips ahead
  EXPECT_EQ(message.wParam, 2u);
  // The filtered PeekMessageW took the later message out and left the earlier one in its place.
  ASSERT_TRUE(GetMessageW(&message, window, 0, 0));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 2));
  DispatchMessageW(&message);
  // WM_USER + 3 was taken from the queue but not dispatched, so it does not appear in the log.
  EXPECT_THAT(log().Of(window, {WM_USER + 2, WM_USER + 3}), ElementsAre(WM_USER + 2));
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowMessagesTest, QuitComesAfterTheQueuedMessagesAndMessagesOfDestroyedWindowsAreDropped) {
  HWND kept = Keep(MakeWindow(nullptr, WS_OVERLAPPED));
  HWND gone = MakeWindow(nullptr, WS_OVERLAPPED);
  // Asked for first and yet delivered last: WM_QUIT is handed out only when no posted message is
  // left, and carries the exit code 3 in wParam.
  PostQuitMessage(3);
  PostMessageW(gone, WM_USER, 0, 0);
  PostMessageW(kept, WM_USER, 0, 0);
  // Destroying the window discards the message still queued for it, so the first GetMessageW finds
  // the one for kept although it was posted second.
  DestroyWindow(gone);
  MSG message{};
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), TRUE);
  EXPECT_EQ(message.hwnd, kept);
  // GetMessageW returns FALSE for WM_QUIT alone, which is what ends an ordinary message loop.
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), FALSE);
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_FALSE(PostMessageW(gone, WM_USER, 0, 0));
}

TEST_F(WindowMessagesTest, GetMessageWithAnEmptyQueueAsksThePresenter) {
  HWND window = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE));
  // One scripted step: when GetMessageW finds the queue empty the presenter runs it, and the
  // message it posts is the one returned. The step is then used up.
  presenter().ScriptInput([&](HWND) { PostMessageW(window, WM_USER + 9, 0, 0); });
  MSG message{};
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), TRUE);
  EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 9));
  // Nothing left in the script: the presenter fails instead of the loop waiting for ever.
  EXPECT_THROW(GetMessageW(&message, nullptr, 0, 0), win32::PresenterError);
}

LRESULT CALLBACK UpperCasingSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Kept outside the procedure because a WNDPROC has no way to capture state. It must be set before
// a message reaches the subclass, which passes everything on through it.
WNDPROC originalProcedure = nullptr;

LRESULT CALLBACK UpperCasingSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT && lParam != 0) {
    std::u16string text(reinterpret_cast<LPCWSTR>(lParam));
    for (auto& c : text) c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    // The text is a local that lives until this call returns, long enough because the default
    // handling of WM_SETTEXT copies it. The pointer left in the log is dead afterwards, so the
    // test compares message numbers only.
    return CallWindowProcW(originalProcedure, window, message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
  }
  return CallWindowProcW(originalProcedure, window, message, wParam, lParam);
}

TEST_F(WindowMessagesTest, SubclassingChainsToTheOriginalProcedure) {
  HWND window = Keep(MakeWindow(nullptr, WS_OVERLAPPED));
  // SetWindowLongPtrW returns the procedure it replaced, here the recording one, and that closes
  // the chain.
  originalProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(UpperCasingSubclass)));
  ASSERT_NE(originalProcedure, nullptr);
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(UpperCasingSubclass));
  log().Clear();
  SetWindowTextW(window, u"public");
  WCHAR text[16] = {};
  GetWindowTextW(window, text, 16);
  // The letters a to z are shifted by 32, so "p" (112) becomes "P" (80), before the original
  // procedure stores the text.
  EXPECT_EQ(std::u16string(text), u"PUBLIC");
  EXPECT_THAT(log().Of(window, {WM_SETTEXT, WM_GETTEXT}), ElementsAre(WM_SETTEXT, WM_GETTEXT));  // reached the original
  // Puts the original procedure back. "data" then stays in lower case, which shows that the
  // subclass is out of the chain.
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(originalProcedure));
  SetWindowTextW(window, u"data");
  GetWindowTextW(window, text, 16);
  EXPECT_EQ(std::u16string(text), u"data");
}

TEST_F(WindowMessagesTest, WindowValuesAndTheirErrors) {
  HWND window = Keep(MakeWindow(nullptr, WS_OVERLAPPED));
  // SetWindowLongPtrW returns the previous value, which is 0 for a slot not yet written.
  EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 0x1234), 0);
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 0x1234);
  // The class gives 16 extra bytes: offsets 0 and 8 hold a pointer, 9 does not.
  EXPECT_EQ(SetWindowLongPtrW(window, 8, -5), 0);
  // A negative value returns unchanged, so all 64 bits of the slot were written and read.
  EXPECT_EQ(GetWindowLongPtrW(window, 8), -5);
  // 0 is also a legal stored value, so only the last error tells a failure apart. Offset 9 would
  // need bytes 9 to 16, one more than the class has.
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrW(window, 9), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  SetLastError(0);
  EXPECT_EQ(GetWindowLongW(window, GWLP_WNDPROC), 0);  // a pointer needs the Ptr form
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));

  log().Clear();
  LONG previous = SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(WS_OVERLAPPED | WS_BORDER));
  EXPECT_EQ(previous, static_cast<LONG>(WS_OVERLAPPED));
  EXPECT_THAT(log().Of(window, {WM_STYLECHANGING, WM_STYLECHANGED}), ElementsAre(WM_STYLECHANGING, WM_STYLECHANGED));
  // WS_OVERLAPPED has the value 0, so the style set above and WS_BORDER alone are the same number.
  EXPECT_EQ(GetWindowLongW(window, GWL_STYLE), static_cast<LONG>(WS_BORDER));
}

TEST_F(WindowMessagesTest, ClassesAreRegisteredOnceFoundWithoutCaseAndKeptWhileInUse) {
  WNDCLASSEXW description{};
  description.cbSize = sizeof(description);
  description.lpfnWndProc = DefWindowProcW;
  description.lpszClassName = u"ScratchClass";
  ATOM atom = RegisterClassExW(&description);
  ASSERT_NE(atom, 0);
  // The name is taken, so the same description is refused and the first registration stays in
  // force.
  EXPECT_EQ(RegisterClassExW(&description), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  HWND byName = CreateWindowExW(0, u"SCRATCHCLASS", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  // MAKEINTATOM puts the atom where the name is expected, a second way to find the class.
  HWND byAtom = CreateWindowExW(0, MAKEINTATOM(atom), u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(byName, nullptr);
  ASSERT_NE(byAtom, nullptr);
  WCHAR name[32] = {};
  GetClassNameW(byAtom, name, 32);
  // The class keeps the spelling it was registered with, whatever a window was created by.
  EXPECT_EQ(std::u16string(name), u"ScratchClass");
  EXPECT_FALSE(UnregisterClassW(u"ScratchClass", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  // Both windows have to go before the class can be unregistered, so they are destroyed here
  // instead of being left to the fixture.
  DestroyWindow(byName);
  DestroyWindow(byAtom);
  EXPECT_TRUE(UnregisterClassW(u"ScratchClass", nullptr));
  EXPECT_EQ(CreateWindowExW(0, u"ScratchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
  // The name is free again by now, so the refusal comes from the structure size and not from a
  // duplicate class.
  description.cbSize = 0;
  EXPECT_EQ(RegisterClassExW(&description), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(WindowMessagesTest, FocusMovesWithKillFocusThenSetFocus) {
  HWND frame = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE));
  HWND first = MakeWindow(frame, WS_CHILD | WS_VISIBLE, 1);
  HWND second = MakeWindow(frame, WS_CHILD | WS_VISIBLE, 2);
  // Sets the starting point; clearing the log after it leaves only the change from first to second
  // to be checked.
  SetFocus(first);
  log().Clear();
  // SetFocus returns the window that had the focus before.
  EXPECT_EQ(SetFocus(second), first);
  EXPECT_THAT(log().Sequence({WM_KILLFOCUS, WM_SETFOCUS}), ElementsAre(Pair(first, WM_KILLFOCUS), Pair(second, WM_SETFOCUS)));
  // The first message after the clear is the WM_KILLFOCUS of the first child, whose wParam names
  // the window gaining the focus.
  EXPECT_EQ(log().received.front().wParam, reinterpret_cast<WPARAM>(second));  // who gets it
  EXPECT_EQ(GetFocus(), second);
  // The focus is on a child, but the active window is the top-level one containing it.
  EXPECT_EQ(GetActiveWindow(), frame);
  EXPECT_EQ(presenter().FocusChanges().back(), second);
}

TEST_F(WindowMessagesTest, DisablingTakesTheFocusAndRefusesItAfterwards) {
  HWND frame = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE));
  HWND child = MakeWindow(frame, WS_CHILD | WS_VISIBLE, 1);
  SetFocus(child);
  log().Clear();
  // EnableWindow reports whether the window was disabled before, not whether it succeeded: FALSE
  // here means it had been enabled.
  EXPECT_FALSE(EnableWindow(frame, FALSE));
  EXPECT_THAT(log().Of(frame, {WM_ENABLE}), ElementsAre(WM_ENABLE));
  // The focus was on a child, not on the disabled window itself. Input to a whole tree stops with
  // its ancestor, so the child loses the focus too.
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(SetFocus(child), nullptr);  // a child of a disabled window
  EXPECT_EQ(GetFocus(), nullptr);
  log().Clear();
  EXPECT_TRUE(EnableWindow(frame, FALSE));  // already disabled: no message
  EXPECT_TRUE(log().Of(frame, {WM_ENABLE}).empty());
  // TRUE again, because the window was disabled until this call.
  EXPECT_TRUE(EnableWindow(frame, TRUE));
  ASSERT_NE(presenter().Window(frame), nullptr);
  // The presenter keeps its own picture of each window, which has to follow the change.
  EXPECT_TRUE(presenter().Window(frame)->enabled());
}

TEST_F(WindowMessagesTest, HidingAChildGivesItsFocusToTheParent) {
  HWND frame = Keep(MakeWindow(nullptr, WS_OVERLAPPED | WS_VISIBLE));
  HWND child = MakeWindow(frame, WS_CHILD | WS_VISIBLE, 1);
  SetFocus(child);
  log().Clear();
  // ShowWindow returns the earlier visibility, so TRUE says that the child was visible before.
  EXPECT_TRUE(ShowWindow(child, SW_HIDE));
  EXPECT_THAT(log().Of(child, {WM_SHOWWINDOW}), ElementsAre(WM_SHOWWINDOW));
  // Unlike disabling, hiding a child does not leave the focus nowhere: its parent takes it.
  EXPECT_EQ(GetFocus(), frame);
  EXPECT_FALSE(IsWindowVisible(child));
  EXPECT_FALSE(presenter().Window(child)->visible());
}

TEST_F(WindowMessagesTest, FamilyWalks) {
  HWND frame = Keep(MakeWindow(nullptr, WS_OVERLAPPED));
  HWND first = MakeWindow(frame, WS_CHILD, 1);
  HWND second = MakeWindow(frame, WS_CHILD, 2);
  HWND nested = MakeWindow(second, WS_CHILD, 3);
  // The owner asked for is a child window. Only a top-level window can own another, so ownership
  // moves up to the frame.
  HWND popup = Keep(MakeWindow(second, WS_POPUP));  // owned by the top-level window
  EXPECT_EQ(GetWindow(frame, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), frame);
  // For a popup GetParent gives the owner. IsChild below follows the child relation alone and so
  // says no for the same pair.
  EXPECT_EQ(GetParent(popup), frame);
  EXPECT_EQ(GetAncestor(nested, GA_ROOT), frame);
  EXPECT_TRUE(IsChild(frame, nested));
  EXPECT_FALSE(IsChild(frame, popup));
  std::vector<HWND> seen;
  // The lambda captures nothing, as it must become a plain function pointer, so the list travels
  // through the LPARAM. Returning TRUE keeps the enumeration going.
  EnumChildWindows(
      frame, [](HWND child, LPARAM list) { reinterpret_cast<std::vector<HWND>*>(list)->push_back(child); return TRUE; },
      reinterpret_cast<LPARAM>(&seen));
  // Grandchildren are included, while the popup, which is owned and not a child, is left out.
  EXPECT_THAT(seen, ElementsAre(first, second, nested));
  // Moves the first child below its sibling. The zero position and size are ignored because of the
  // two flags, and GW_CHILD, which gives the topmost child, now finds the second.
  SetWindowPos(first, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(frame, GW_CHILD), second);
}

TEST_F(WindowMessagesTest, ClientAreasExcludeTheFrameAndPointsConvert) {
  HWND frame = Keep(CreateWindowExW(0, RecordingClass(), u"", WS_POPUP | WS_CAPTION, 100, 50, 300, 200, nullptr,
                                    nullptr, nullptr, nullptr));
  HWND child = CreateWindowExW(0, RecordingClass(), u"", WS_CHILD | WS_BORDER, 10, 20, 50, 30, frame,
                               nullptr, nullptr, nullptr);
  RECT client{};
  GetClientRect(frame, &client);
  RECT adjusted = client;
  // The way back: growing the client area by the frame for the same styles must give the outer
  // size of 300 by 200 that the window was created with.
  AdjustWindowRectEx(&adjusted, WS_POPUP | WS_CAPTION, FALSE, 0);
  EXPECT_EQ(adjusted.right - adjusted.left, 300);
  EXPECT_EQ(adjusted.bottom - adjusted.top, 200);
  POINT point{0, 0};
  ClientToScreen(child, &point);
  RECT childRect{};
  GetWindowRect(child, &childRect);
  EXPECT_EQ(point.x, childRect.left + 1);  // inside the border
  // Converts the point back in place, so the child's client origin has to come out as 0, 0 again.
  ScreenToClient(child, &point);
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.y, 0);

  log().Clear();
  // Position and size both differ from the 10, 20, 50, 30 of creation. With one of them unchanged,
  // WM_MOVE or WM_SIZE would not be sent.
  MoveWindow(child, 5, 6, 70, 40, TRUE);
  EXPECT_THAT(log().Of(child, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
              ElementsAre(WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE));
  GetClientRect(child, &client);
  // The border takes one pixel on each side: 70 - 2 = 68 wide and 40 - 2 = 38 high.
  EXPECT_EQ(client.right, 68);
  EXPECT_EQ(client.bottom, 38);
}

TEST_F(WindowMessagesTest, ARightClickBecomesAContextMenuThatTravelsToTheParent) {
  HWND frame = Keep(CreateWindowExW(0, RecordingClass(), u"", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                    nullptr, nullptr, nullptr));
  HWND child = CreateWindowExW(0, RecordingClass(), u"", WS_CHILD | WS_VISIBLE, 10, 20, 50, 30, frame, nullptr,
                               nullptr, nullptr);
  log().Clear();
  ASSERT_TRUE(win32::HeadlessDriver::RightClickAt(child, POINT{5, 6}));
  // No reaction is set, so DefWindowProcW does the work: it turns the button release into
  // WM_CONTEXTMENU, and the child's default handling passes that on to the parent.
  EXPECT_THAT(log().Sequence({WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}),
              ElementsAre(Pair(child, WM_RBUTTONDOWN), Pair(child, WM_RBUTTONUP), Pair(child, WM_CONTEXTMENU),
                          Pair(frame, WM_CONTEXTMENU)));
  // The parent's WM_CONTEXTMENU must be the last message recorded, as back() picks it without
  // looking at its number.
  const Received& atFrame = log().received.back();
  EXPECT_EQ(atFrame.wParam, reinterpret_cast<WPARAM>(child));  // the window clicked
  // Frame origin, child offset and click add up to 115 across and 126 down. The frame has neither
  // border nor caption, so nothing is added for them.
  EXPECT_EQ(static_cast<SHORT>(LOWORD(atFrame.lParam)), 100 + 10 + 5);  // in screen coordinates
  EXPECT_EQ(static_cast<SHORT>(HIWORD(atFrame.lParam)), 100 + 20 + 6);
}

TEST_F(WindowMessagesTest, IconsAndFontsAreKeptAndReleased) {
  HWND window = Keep(MakeWindow(nullptr, WS_OVERLAPPED));
  // Made-up handle values: the window only has to store and return them, and they are not drawn or
  // destroyed here.
  auto big = reinterpret_cast<HICON>(static_cast<UINT_PTR>(0x7000));
  auto small = reinterpret_cast<HICON>(static_cast<UINT_PTR>(0x7004));
  EXPECT_EQ(SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big)), 0);
  EXPECT_EQ(SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small)), 0);
  EXPECT_EQ(SendMessageW(window, WM_SETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(big));  // the previous one
  // The two icon sizes have separate slots, so removing the big icon leaves the small one in
  // place.
  EXPECT_EQ(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(small));
  EXPECT_EQ(SendMessageW(window, WM_GETFONT, 0, 0), 0);  // a plain window keeps no font

  HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), stock);
  LOGFONTW description{};
  // GetObjectW returns the number of bytes written, so a full structure is the sign of success.
  ASSERT_EQ(GetObjectW(stock, sizeof(description), &description), static_cast<int>(sizeof(description)));
  EXPECT_EQ(std::u16string(description.lfFaceName), u"MS Shell Dlg");
  // Bold is the one change to the stock font's description; reading the weight back shows that the
  // new font was made from it.
  description.lfWeight = FW_BOLD;
  HFONT bold = CreateFontIndirectW(&description);
  LOGFONTW read{};
  GetObjectW(bold, sizeof(read), &read);
  EXPECT_EQ(read.lfWeight, FW_BOLD);
  // With a null buffer the call reports the size needed, and the 4 passed as length plays no part.
  EXPECT_EQ(GetObjectW(bold, 4, nullptr), static_cast<int>(sizeof(LOGFONTW)));
  EXPECT_TRUE(DeleteObject(bold));
  // A deleted handle is no longer known: a second deletion fails and GetObjectW writes 0 bytes.
  EXPECT_FALSE(DeleteObject(bold));
  EXPECT_EQ(GetObjectW(bold, sizeof(read), &read), 0);
  EXPECT_TRUE(DeleteObject(stock));  // harmless for a stock object, which stays
  EXPECT_EQ(GetObjectW(stock, sizeof(read), &read), static_cast<int>(sizeof(read)));
  EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
  // No stock object has this index, so the answer is null.
  EXPECT_EQ(GetStockObject(4711), nullptr);
}

TEST_F(WindowMessagesTest, RunawayNestingFailsInsteadOfOverflowing) {
  HWND window = Keep(MakeWindow(nullptr, WS_OVERLAPPED));
  int depth = 0;
  log().reactions[WM_USER] = [&](HWND self, WPARAM, LPARAM) -> LRESULT {
    ++depth;
    // Sends the message to itself without end, so only a nesting limit can stop it. The refused
    // innermost send gives 0 and each handled level adds 1.
    return SendMessageW(self, WM_USER, 0, 0) + 1;
  };
  LRESULT result = SendMessageW(window, WM_USER, 0, 0);
  EXPECT_GT(depth, 10);
  EXPECT_LT(depth, 1000);
  // With three handled levels, for example, the answers would be 0 + 1 = 1, then 2, then 3.
  // Equality means that every level returned in order and only the send beyond the limit was
  // refused.
  EXPECT_EQ(result, depth);
  // Drops the reaction, which refers to the local depth, before the test returns; the log itself
  // lives on.
  log().Clear();
}

}  // namespace
}  // namespace windowtest
