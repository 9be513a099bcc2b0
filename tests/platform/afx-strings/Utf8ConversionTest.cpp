// The UTF-8 edges of CString: round trips across all planes, and ill-formed input in either
// direction turning into U+FFFD without losing the good text around it.
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/CString.h"

namespace {

TEST(Utf8Conversion, RoundTripsEveryPlaneIncludingSurrogatePairs) {
  // The samples compare whole byte strings, so an encoder that normalised or dropped anything
  // would show up. The empty string checks that no input gives no output.
  const std::string samples[] = {
      "",
      "plain ASCII",
      "caf\xC3\xA9 \xE2\x82\xAC",                // two- and three-byte forms
      "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",       // U+1F600 and U+10FFFF
      "\xEF\xBF\xBD\xEE\x80\x80",                // U+FFFD and a private use character
  };
  for (const std::string& utf8 : samples) {
    CString text = CString::FromUtf8(utf8);
    EXPECT_EQ(text.ToUtf8(), utf8);
  }
  // CString counts UTF-16 units, so one character above U+FFFF has length 2. For U+1F600,
  // subtracting 0x10000 leaves 0xF600; its upper ten bits, 0x3D, give the lead 0xD83D and its
  // lower ten, 0x200, the trail 0xDE00.
  CString smiley = CString::FromUtf8("\xF0\x9F\x98\x80");
  ASSERT_EQ(smiley.GetLength(), 2);
  EXPECT_EQ(smiley.GetAt(0), 0xD83D);
  EXPECT_EQ(smiley.GetAt(1), 0xDE00);
}

struct InvalidCase {
  const char* name;
  std::string utf8;
  std::u16string expected;

  // Found by argument-dependent lookup; without it GoogleTest would print the struct's raw bytes
  // in the parameter's description.
  friend void PrintTo(const InvalidCase& c, std::ostream* out) { *out << c.name; }
};

class InvalidUtf8Test : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidUtf8Test, BecomesReplacementCharactersPerMaximalSubpart) {
  CString text = CString::FromUtf8(GetParam().utf8);
  // Comparing whole strings, not null-terminated ones, lets the embedded null case check the text
  // after the null.
  EXPECT_EQ(std::u16string(text.View()), GetParam().expected) << GetParam().name;
}

// Bytes that begin a valid sequence are replaced together, so the cut-off E2 82 gives one U+FFFD.
// In E0 80 AF the 80 may not follow E0, so each byte gets its own. The literal "a\x80" "b" is
// split because the hex escape would otherwise take in the b.
INSTANTIATE_TEST_SUITE_P(
    Utf8, InvalidUtf8Test,
    testing::Values(InvalidCase{"lone continuation", "a\x80" "b", u"a\uFFFDb"},
                    InvalidCase{"truncated at end", "a\xE2\x82", u"a\uFFFD"},
                    InvalidCase{"truncated before ASCII", "\xE2\x82z", u"\uFFFDz"},
                    InvalidCase{"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    InvalidCase{"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                    InvalidCase{"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    InvalidCase{"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    InvalidCase{"invalid lead bytes", "\xFF\xFE", u"\uFFFD\uFFFD"},
                    InvalidCase{"embedded null kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}));

TEST(Utf8Conversion, UnpairedSurrogatesBecomeReplacementCharacters) {
  const WCHAR lead[] = {u'a', 0xD83D, u'b', 0};
  const WCHAR trail[] = {0xDE00, 0};
  // In this order the two surrogates form no pair: the trail has no lead before it, and the lead
  // meets the end of the text, so each is replaced separately.
  const WCHAR reversed[] = {0xDE00, 0xD83D, 0};
  EXPECT_EQ(CString(lead).ToUtf8(), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(CString(trail).ToUtf8(), "\xEF\xBF\xBD");
  EXPECT_EQ(CString(reversed).ToUtf8(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
