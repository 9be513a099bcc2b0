// applyLeftToRightMarks from the module's code: which texts get a mark before and after them,
// under the Arabic code page 1256 and under the others (Hebrew letters), with right-to-left
// display on; and nothing at all with it off.
#include <gtest/gtest.h>

#include <string>

#include "client/core/CoreRightToLeft.h"
#include "client/core/CoreUserSettings.h"
#include "module/dialogs/LeftToRightMarks.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/CodePages.h"
#include "tests/client/support/ConsoleSettings.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

constexpr char16_t kMark = u'\u200E';

struct Case {
  const char* codePage;
  std::u16string text;
  bool before;
  bool after;
};

std::u16string Marked(const Case& c) {
  return (c.before ? std::u16string(1, kMark) : u"") + c.text +
         (c.after ? std::u16string(1, kMark) : u"");
}

class LeftToRightMarksTest : public testing::TestWithParam<Case> {};

TEST_P(LeftToRightMarksTest, MarksGoWhereAnEndIsOfNeitherDirection) {
  const Case& c = GetParam();
  testsupport::SetConsoleDword(kDisplaySettingsKey, kRightToLeftValue, 1);
  testsupport::ScopedEnvironment codePage(kAnsiCodePageVariable, c.codePage);
  const CString result = applyLeftToRightMarks(CString(c.text.c_str()));
  EXPECT_EQ(std::u16string(result.GetString(), static_cast<std::size_t>(result.GetLength())),
            Marked(c));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeftToRightMarksTest,
    testing::Values(
        // Under 1256: Latin ends are left-to-right, digits and punctuation neither.
        Case{"1256", u"(abc)", true, true}, Case{"1256", u"abc", false, false},
        Case{"1256", u"1234", true, true}, Case{"1256", u"7", true, true},
        Case{"1256", u"abc 12", false, true}, Case{"1256", u"(PC", true, false},
        Case{"1256", u"\u00E9t\u00E9", false, false},  // é is one of the code page's Latin letters
        Case{"1256", u"\u0152uvre)", false, true},
        Case{"1256", u"(\u0627\u0644\u0641)", false, false},  // an Arabic letter: left alone
        Case{"1256", u"12\u00D7", false, false},               // × counts as right-to-left
        Case{"1256", u"(\u05D0)", true, true},                 // Hebrew is neither here
        Case{"1256", u"\u200E12", false, true},                // a mark is left-to-right
        // Other code pages: Hebrew letters are right-to-left, Arabic ones neither.
        Case{"1255", u"(\u05D0\u05D1)", false, false}, Case{"1255", u"(\u0627)", true, true},
        Case{"1255", u"\u00E9t\u00E9", true, true},  // é is no letter of these sets
        Case{"1252", u"192.0.2.1", true, true}, Case{nullptr, u"x1", false, true},
        Case{"1255", u"12\u001A", false, false}));

TEST(LeftToRightMarksOff, TextsStayAsTheyAreWithoutRightToLeftDisplay) {
  testsupport::ScopedEnvironment codePage(kAnsiCodePageVariable, "1256");
  for (DWORD setting : {0u, 2u}) {
    testsupport::SetConsoleDword(kDisplaySettingsKey, kRightToLeftValue, setting);
    const CString result = applyLeftToRightMarks(CString(u"(abc)"));
    EXPECT_EQ(result.GetLength(), setting == 0 ? 5 : 7) << setting;
  }
  testsupport::SetConsoleDword(kDisplaySettingsKey, kRightToLeftValue, 1);
  EXPECT_TRUE(applyLeftToRightMarks(CString()).IsEmpty());
}

}  // namespace
