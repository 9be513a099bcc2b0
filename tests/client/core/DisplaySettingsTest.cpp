// The console's display settings as the client core library reads them from the current user's
// registry: the right-to-left query, the page-flag adjustment that follows it, and the console
// dialog font with its default and the user's face and size.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "client/core/CoreDialogFont.h"
#include "client/core/CorePageFlags.h"
#include "client/core/CoreRightToLeft.h"
#include "platform/win32/Fonts.h"
#include "tests/client/support/ConsoleSettings.h"
#include "tests/support/TempHome.h"

namespace {

using testsupport::SetConsoleDword;
using testsupport::SetConsoleText;
using testsupport::SetConsoleValue;

constexpr DWORD kPageFlags = PSP_HASHELP | PSP_USECALLBACK;

// Every test starts from a registry of its own with no settings at all.
class DisplaySettings : public ::testing::Test {
 protected:
  testsupport::TempHome home_;
};

std::u16string Face(const LOGFONTW& font) { return font.lfFaceName; }

LOGFONTW DialogFont() {
  LOGFONTW font;
  std::memset(&font, 0x5A, sizeof(font));  // every field the font leaves alone must be zeroed
  EXPECT_EQ(CoreGetConsoleDialogFont(&font), 0);
  return font;
}

TEST_F(DisplaySettings, RightToLeftIsOffUntilTheUserTurnsItOn) {
  EXPECT_EQ(CoreIsRightToLeft(), 0);
  SetConsoleDword(u"Display", u"Right to left", 1);
  EXPECT_NE(CoreIsRightToLeft(), 0);
  SetConsoleDword(u"Display", u"Right to left", 0x100);  // any non-zero value is on
  EXPECT_NE(CoreIsRightToLeft(), 0);
  SetConsoleDword(u"Display", u"Right to left", 0);
  EXPECT_EQ(CoreIsRightToLeft(), 0);
}

TEST_F(DisplaySettings, RightToLeftStoredAsAnotherTypeCountsAsOff) {
  SetConsoleText(u"Display", u"Right to left", u"1");
  EXPECT_EQ(CoreIsRightToLeft(), 0);
  SetConsoleValue(u"Display", u"Right to left", REG_DWORD, {1, 0});  // two bytes: no DWORD
  EXPECT_EQ(CoreIsRightToLeft(), 0);
}

TEST_F(DisplaySettings, PageFlagsGainRightToLeftReadingOnlyWhileTheQueryIsOn) {
  EXPECT_EQ(kPageFlags, 0xA0u);
  EXPECT_EQ(CoreAdjustPageFlags(kPageFlags), 0xA0u);
  EXPECT_EQ(CoreAdjustPageFlags(0), 0u);

  SetConsoleDword(u"Display", u"Right to left", 1);
  EXPECT_EQ(CoreAdjustPageFlags(kPageFlags), 0xB0u);  // PSP_RTLREADING is 0x10
  EXPECT_EQ(CoreAdjustPageFlags(0xB0u), 0xB0u);   // already there: added once
  EXPECT_EQ(CoreAdjustPageFlags(0x1u), 0x11u);      // other bits are kept as given
}

TEST(CoreFontHeight, FollowsThePointToHeightRuleAt96Dpi) {
  struct Case {
    DWORD points;
    LONG height;
  };
  for (const Case& c : {Case{1, -1}, Case{8, -11}, Case{9, -12}, Case{10, -13}, Case{11, -15},
                        Case{12, -16}, Case{72, -96}}) {
    EXPECT_EQ(CoreFontHeightForPoints(c.points), c.height) << c.points << " points";
  }
}

TEST_F(DisplaySettings, DialogFontDefaultsToShellDialogEightPoints) {
  const LOGFONTW font = DialogFont();
  EXPECT_EQ(Face(font), u"MS Shell Dlg");
  EXPECT_EQ(font.lfHeight, -11);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfEscapement, 0);
  EXPECT_EQ(font.lfItalic, 0);
  EXPECT_EQ(font.lfQuality, 0);
  EXPECT_EQ(CoreGetConsoleDialogFont(nullptr), 1);
}

TEST_F(DisplaySettings, DialogFontTakesTheUsersFaceAndSize) {
  SetConsoleText(u"Display", u"Dialog font", u"Segoe UI");
  SetConsoleDword(u"Display", u"Dialog font size", 9);
  LOGFONTW font = DialogFont();
  EXPECT_EQ(Face(font), u"Segoe UI");
  EXPECT_EQ(font.lfHeight, -12);

  // A face of 31 characters is the longest a LOGFONTW holds with its terminator.
  const std::u16string longest(31, u'F');
  SetConsoleText(u"Display", u"Dialog font", longest);
  EXPECT_EQ(Face(DialogFont()), longest);

  // The font made from it is the one the window system hands to controls.
  HFONT made = CreateFontIndirectW(&font);
  ASSERT_NE(made, nullptr);
  LOGFONTW back{};
  EXPECT_EQ(GetObjectW(made, sizeof(back), &back), static_cast<int>(sizeof(back)));
  EXPECT_EQ(Face(back), u"Segoe UI");
  EXPECT_EQ(back.lfHeight, -12);
  DeleteObject(made);
}

TEST_F(DisplaySettings, DialogFontKeepsTheDefaultForEachSettingItCannotUse) {
  struct Case {
    const char* what;
    void (*store)();
    std::u16string face;
    LONG height;
  };
  const Case cases[] = {
      {"empty face", [] { SetConsoleText(u"Display", u"Dialog font", u""); }, u"MS Shell Dlg", -11},
      {"face too long", [] { SetConsoleText(u"Display", u"Dialog font", std::u16string(32, u'F')); },
       u"MS Shell Dlg", -11},
      {"face as DWORD", [] { SetConsoleDword(u"Display", u"Dialog font", 7); }, u"MS Shell Dlg", -11},
      {"face with odd bytes",
       [] { SetConsoleValue(u"Display", u"Dialog font", REG_SZ, {'A', 0, 'B'}); }, u"MS Shell Dlg",
       -11},
      {"face without terminator",
       [] { SetConsoleValue(u"Display", u"Dialog font", REG_SZ, {'A', 0, 'B', 0}); }, u"AB", -11},
      {"size zero", [] { SetConsoleDword(u"Display", u"Dialog font size", 0); }, u"MS Shell Dlg", -11},
      {"size 73", [] { SetConsoleDword(u"Display", u"Dialog font size", 73); }, u"MS Shell Dlg", -11},
      {"size 72", [] { SetConsoleDword(u"Display", u"Dialog font size", 72); }, u"MS Shell Dlg", -96},
      {"size as text", [] { SetConsoleText(u"Display", u"Dialog font size", u"10"); }, u"MS Shell Dlg",
       -11},
  };
  for (const Case& c : cases) {
    testsupport::TempHome fresh;
    c.store();
    const LOGFONTW font = DialogFont();
    EXPECT_EQ(Face(font), c.face) << c.what;
    EXPECT_EQ(font.lfHeight, c.height) << c.what;
  }
}

}  // namespace
