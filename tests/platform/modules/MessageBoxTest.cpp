// Message boxes: the default button of every style, MessageBoxW's defaults and refusal, and the
// headless presenter's records and script.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "platform/extras/HeadlessPresenter.h"
#include "platform/win32/LastError.h"
#include "platform/win32/MessageBox.h"
#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/PresenterScope.h"
#include "platform/win32/Window.h"

namespace {

using win32::HeadlessPresenter;
using win32::PresenterScope;

TEST(MessageBoxButtonsTest, DefaultButtonFollowsTheStyle) {
  // One row: a style and the button that answers it when nobody chooses.
  struct Case {
    UINT style;
    int expected;
  };
  // MB_DEFBUTTON3 on Yes, No, Cancel picks the third, Cancel. On OK, Cancel there is no third
  // button, so the first one, OK, is taken.
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_OK | MB_DEFBUTTON2, IDOK},  // beyond the buttons: the first
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON3, IDOK},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
      {MB_YESNOCANCEL, IDYES},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING, IDNO},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON2, IDTRYAGAIN},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON4, IDCANCEL},
      {0x7, 0},  // no such button set
  };
  for (const Case& c : cases) {
    // The style is added to the message because a failing row would otherwise report the same
    // source line as the others.
    EXPECT_EQ(win32::DefaultMessageBoxButton(c.style), c.expected) << "style " << c.style;
  }
}

TEST(HeadlessPresenterTest, RecordsEveryBoxInOrderAndAnswersFromTheScript) {
  PresenterScope<HeadlessPresenter> presenter;
  // Answers are used up first in, first out: IDNO goes to the first box and IDCANCEL to the
  // second.
  presenter->ScriptAnswer(IDNO);
  presenter->ScriptAnswer(IDCANCEL);
  HWND owner = CreateWindowExW(0, u"Static", u"Console", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr);

  EXPECT_EQ(MessageBoxW(owner, u"first", u"Caption", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, u"second", u"Caption", MB_OKCANCEL), IDCANCEL);
  // Both answers are spent, so the next box has to fall back on its default button.
  EXPECT_EQ(presenter->PendingAnswers(), 0u);
  // Script used up: the default button.
  EXPECT_EQ(MessageBoxW(nullptr, nullptr, nullptr, MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING), IDNO);

  const auto& boxes = presenter->MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].owner, owner);
  EXPECT_EQ(boxes[0].text, u"first");
  EXPECT_EQ(boxes[0].caption, u"Caption");
  EXPECT_EQ(boxes[0].style, MB_YESNO);
  EXPECT_EQ(boxes[0].answer, IDNO);
  EXPECT_EQ(boxes[1].text, u"second");
  // A null text is recorded as an empty string.
  EXPECT_EQ(boxes[2].text, u"");
  EXPECT_EQ(boxes[2].caption, u"Error");  // Windows' caption when none is given
  // The style is kept whole, with the icon and default-button bits, not just the button set.
  EXPECT_EQ(boxes[2].style, MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING);
  // MB_DEFBUTTON2 on Yes, No, Cancel gives No, and the record holds the same answer the caller
  // got.
  EXPECT_EQ(boxes[2].answer, IDNO);

  presenter->Clear();
  EXPECT_TRUE(presenter->MessageBoxes().empty());
  DestroyWindow(owner);
}

TEST(HeadlessPresenterTest, UnknownButtonSetIsRefusedWithoutShowingAnything) {
  PresenterScope<HeadlessPresenter> presenter;
  // Cleared first, so that the code read below must have been set by this call.
  SetLastError(0);
  // 0 is no button's number; it tells the caller that no box was shown.
  EXPECT_EQ(MessageBoxW(nullptr, u"text", u"Caption", 0x7), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_TRUE(presenter->MessageBoxes().empty());
}

TEST(PresenterTest, PresenterScopeRestoresThePreviousPresenter) {
  // Kept as an address only, to be compared once both scopes have ended.
  win32::Presenter* before = &win32::CurrentPresenter();
  {
    PresenterScope<HeadlessPresenter> outer;
    EXPECT_EQ(&win32::CurrentPresenter(), &outer.presenter());
    {
      PresenterScope<HeadlessPresenter> inner;
      MessageBoxW(nullptr, u"inner", u"Caption", MB_OK);
      EXPECT_EQ(inner->MessageBoxes().size(), 1u);
    }
    EXPECT_EQ(&win32::CurrentPresenter(), &outer.presenter());
    // The box went to the inner presenter alone; the outer one, current again, has no record of
    // it.
    EXPECT_TRUE(outer->MessageBoxes().empty());
  }
  EXPECT_EQ(&win32::CurrentPresenter(), before);
}

TEST(PresenterTest, NullPresenterBringsBackAHeadlessOne) {
  // The call hands over the presenter that was in place, and the test holds it until the end.
  auto previous = win32::SetPresenter(nullptr);
  EXPECT_EQ(MessageBoxW(nullptr, u"text", u"Caption", MB_YESNO | MB_DEFBUTTON2), IDNO);
  // The pointer form of dynamic_cast gives null for another type, so this checks the kind of the
  // replacement.
  EXPECT_NE(dynamic_cast<HeadlessPresenter*>(&win32::CurrentPresenter()), nullptr);
  // Puts the earlier presenter back by moving it in, so later tests do not run with the
  // replacement.
  win32::SetPresenter(std::move(previous));
}

}  // namespace
