// The terminal filter: every C0 character, DEL and every C1 character shows as '?', on both
// sides of each range's edge; ill-formed text cannot smuggle a raw byte through; everything
// else, combining marks and characters beyond the BMP included, passes unchanged.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/extras/TerminalText.h"

namespace {

using namespace std::string_view_literals;

TEST(TerminalTextTest, ShowsControlCharactersAsQuestionMarks) {
  struct Case {
    const char* what;
    std::string_view utf8;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text", "Share DOCS /data/docs", "Share DOCS /data/docs"},
      {"an escape sequence", "S\x1b[2J", "S?[2J"},
      {"NUL and the other C0 edge", "a\0b\x1f"sv, "a?b?"},
      {"line breaks and tab", "one\r\ntwo\tthree\n", "one??two?three?"},
      {"space and tilde stay", " ~", " ~"},
      {"DEL", "x\x7fy", "x?y"},
      {"first and last C1, the 8-bit CSI and NEL", "\xc2\x80|\xc2\x9f|\xc2\x9b" "2J|\xc2\x85",
       "?|?|?2J|?"},
      {"no-break space after the C1 range stays", "\xc2\xa0", "\xc2\xa0"},
      {"accented and other scripts", "Gr\xc3\xbc\xc3\x9f" "e \xe6\x9d\xb1\xe4\xba\xac",
       "Gr\xc3\xbc\xc3\x9f" "e \xe6\x9d\xb1\xe4\xba\xac"},
      {"combining acute accent", "e\xcc\x81", "e\xcc\x81"},
      {"beyond the BMP", "\xf0\x9f\x98\x80 \xf0\x90\x8d\x88", "\xf0\x9f\x98\x80 \xf0\x90\x8d\x88"},
      {"a lone CSI byte is not passed raw", "a\x9b" "2J", "a\xef\xbf\xbd" "2J"},
      {"a cut sequence", "\xe6\x9d", "\xef\xbf\xbd"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win32::TerminalText(c.utf8), c.shown) << c.what;
  }
}

TEST(TerminalTextTest, WideTextIsFilteredTheSameWay) {
  EXPECT_EQ(win32::TerminalText(u"S\x1b[2J\x009b\x0085\x00a0" "e\u0301\U0001F600"sv),
            "S?[2J??\xc2\xa0" "e\xcc\x81\xf0\x9f\x98\x80");
  EXPECT_EQ(win32::TerminalText(u"a\xd800" "b"sv), "a\xef\xbf\xbd" "b");  // unpaired surrogate
}

TEST(TerminalTextTest, ATabCanBeKeptButNoOtherControl) {
  EXPECT_EQ(win32::TerminalText("a\tb\x1b\n\xc2\x9b"sv, win32::Tabs::kKeep), "a\tb???");
  EXPECT_EQ(win32::TerminalText(u"a\tb"sv, win32::Tabs::kKeep), "a\tb");
}

TEST(TerminalTextTest, EscapedTextWritesReplacementsAndKeepsPairsWhole) {
  // An escape that would replace every unit it is asked about.
  auto everything = [](char16_t unit, std::string& replacement) {
    replacement = "<" + std::to_string(static_cast<unsigned>(unit)) + ">";
    return true;
  };
  EXPECT_EQ(win32::EscapedText(u"A\U0001F600\x85"sv, everything), "<65>\xf0\x9f\x98\x80<133>");
  auto nothing = [](char16_t, std::string&) { return false; };
  EXPECT_EQ(win32::EscapedText(u"\x1b\U0001F600"sv, nothing), "\x1b\xf0\x9f\x98\x80");
  EXPECT_EQ(win32::EscapedText(u""sv, everything), "");
}

}  // namespace
