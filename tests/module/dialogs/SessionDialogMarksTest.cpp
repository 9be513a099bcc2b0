// The dialog's texts with right-to-left display on: headings and every cell pass through the
// left-to-right marks, by the code page the PC uses; with the display off they are shown as
// they are.
#include <gmock/gmock.h>

#include "client/core/CoreRightToLeft.h"
#include "client/core/CoreUserSettings.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Messages.h"
#include "tests/client/support/ConsoleSettings.h"
#include "tests/module/dialogs/SessionDialogFixture.h"
#include "tests/support/ScopedEnvironment.h"

namespace sessiontest {
namespace {

using testing::ElementsAre;
using Row = std::vector<std::u16string>;

class SessionDialogMarksTest : public SessionDialogFixture {
 protected:
  // The headings and the one row of a dialog over a session with these texts.
  std::pair<std::vector<std::u16string>, Row> Shown(LPCWSTR user, LPCWSTR workstation,
                                                    LPCWSTR address) {
    CZLSActiveSessionList* list = MakeList();
    Append(list, 1234, user, workstation, address);
    CZLSActiveSessionDialog* dialog = MakeDialog(list);
    std::pair<std::vector<std::u16string>, Row> shown;
    WhileShown([&](HWND window) {
      shown.first = Headings(window);
      const auto rows = Rows(window);
      if (!rows.empty()) shown.second = rows[0];
      Command(window, kClose);
    });
    Show(dialog);
    Delete(dialog);
    return shown;
  }
};

TEST_F(SessionDialogMarksTest, UnderCodePage1256LatinTextsOfNeutralEndsGetMarks) {
  testsupport::SetConsoleDword(kDisplaySettingsKey, kRightToLeftValue, 1);
  testsupport::ScopedEnvironment arabic(kAnsiCodePageVariable, "1256");
  auto [headings, row] = Shown(u"(abc)", u"\u062D\u0627\u0633\u0648\u0628", u"192.0.2.1");
  EXPECT_THAT(headings,
              ElementsAre(u"User", u"Workstation", u"Workstation address", u"Session ID"));
  EXPECT_THAT(row, ElementsAre(u"\u200E(abc)\u200E", u"\u062D\u0627\u0633\u0648\u0628",
                               u"\u200E192.0.2.1\u200E", u"\u200E1234\u200E"));
}

TEST_F(SessionDialogMarksTest, UnderOtherCodePagesTheHebrewLettersDecide) {
  testsupport::SetConsoleDword(kDisplaySettingsKey, kRightToLeftValue, 1);
  testsupport::ScopedEnvironment hebrew(kAnsiCodePageVariable, "1255");
  auto [headings, row] = Shown(u"(\u05D3\u05E0\u05D4)", u"(\u062D)", u"PC");
  EXPECT_THAT(row, ElementsAre(u"(\u05D3\u05E0\u05D4)", u"\u200E(\u062D)\u200E", u"PC",
                               u"\u200E1234\u200E"));
}

TEST_F(SessionDialogMarksTest, WithoutRightToLeftDisplayTextsAreShownAsTheyAre) {
  testsupport::ScopedEnvironment arabic(kAnsiCodePageVariable, "1256");
  auto [headings, row] = Shown(u"(abc)", u"PC", u"192.0.2.1");
  EXPECT_THAT(row, ElementsAre(u"(abc)", u"PC", u"192.0.2.1", u"1234"));
}

}  // namespace
}  // namespace sessiontest
