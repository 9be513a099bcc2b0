// The platform's wide text: zero-terminated texts (a copy never writes past the destination and
// always terminates it), UTF-16 and UTF-8 in both directions, ill-formed input replaced one
// U+FFFD per maximal ill-formed subpart (or refused when strict), and the size-query rules of
// MultiByteToWideChar and WideCharToMultiByte.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/win32/LastError.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/StringConversion.h"

namespace {

// Checks the helpers for zero-terminated wide text and the conversions between UTF-16 and UTF-8,
// first through the platform's own functions and then through the two Win32 calls. Expected values
// are written out as units and bytes, so counts, terminators and replacements are compared
// exactly. Ill-formed input is run through both the replacing and the strict forms. Where a Win32
// call fails, GetLastError is read straight after it, before another call can change it.
TEST(TextEdgesTest, LengthAndViewTreatNullAsEmpty) {
  EXPECT_EQ(win32::WideLength(nullptr), 0u);
  EXPECT_EQ(win32::WideLength(u"abc"), 3u);
  // The bound wins when no terminator comes within it: 4 of the 6 units. In the next line the
  // terminator comes first, giving 2.
  EXPECT_EQ(win32::WideLengthBounded(u"abcdef", 4), 4u);
  EXPECT_EQ(win32::WideLengthBounded(u"ab", 4), 2u);
  EXPECT_TRUE(win32::WideView(nullptr).empty());
  EXPECT_EQ(win32::WideView(u"ab\0cd"), u"ab");
}

TEST(TextEdgesTest, CopyTruncatesAndTerminatesWithinTheDestination) {
  std::array<WCHAR, 6> dest;
  // The filler makes a write beyond the stated capacity visible.
  dest.fill(u'#');
  // Capacity counts the terminator: 4 units hold "abc" and a zero, so "abcdef" is cut and the
  // result is false. "abc" itself fits exactly and gives true.
  EXPECT_FALSE(win32::WideCopy(dest.data(), 4, u"abcdef"));
  EXPECT_EQ(std::u16string(dest.data()), u"abc");
  EXPECT_EQ(dest[4], u'#');  // untouched past the stated capacity

  EXPECT_TRUE(win32::WideCopy(dest.data(), 4, u"abc"));
  EXPECT_EQ(std::u16string(dest.data()), u"abc");
  // A null text copies as an empty one, and a capacity of 1 is just enough for its terminator.
  EXPECT_TRUE(win32::WideCopy(dest.data(), 1, nullptr));
  EXPECT_EQ(dest[0], 0);
  // With capacity 0 there is no room even for a terminator, so nothing is written; the zero
  // checked next is left from the copy before.
  EXPECT_FALSE(win32::WideCopy(dest.data(), 0, u"a"));
  EXPECT_EQ(dest[0], 0);
}

TEST(TextEdgesTest, CopyOfAViewTakesEmbeddedNullsAndTruncatesAlike) {
  // The length is given explicitly because construction from the bare literal would stop at the
  // embedded zero.
  const std::u16string text(u"ab\0cd", 5);
  std::array<WCHAR, 8> dest;
  dest.fill(u'#');
  EXPECT_TRUE(win32::WideCopy(dest.data(), dest.size(), text));
  // Six units are compared: the five of the text, embedded zero included, and the terminator after
  // them.
  EXPECT_EQ(std::u16string(dest.data(), 6), std::u16string(u"ab\0cd\0", 6));
  EXPECT_FALSE(win32::WideCopy(dest.data(), 3, text));
  EXPECT_EQ(std::u16string(dest.data()), u"ab");
  // The result tells whether text was lost: five units do not fit into nothing, while an empty
  // view loses nothing and gives true.
  EXPECT_FALSE(win32::WideCopy(nullptr, 0, text));
  EXPECT_TRUE(win32::WideCopy(nullptr, 0, std::u16string_view()));
}

TEST(TextEdgesTest, RoundTripsEveryPlane) {
  // The three characters take 2, 3 and 4 bytes in UTF-8; the last is a surrogate pair, two units,
  // in UTF-16.
  const std::u16string text = u"ASCII \u00E9 \u20AC \U0001F600 end";
  const std::string utf8 = "ASCII \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 end";
  EXPECT_EQ(win32::Utf16ToUtf8(text), utf8);
  EXPECT_EQ(win32::Utf8ToUtf16(utf8), text);
  EXPECT_EQ(win32::Utf16ToUtf8Strict(text), utf8);
  EXPECT_EQ(win32::Utf8ToUtf16Strict(utf8), text);
}

TEST(TextEdgesTest, IllFormedUtf8BecomesOneReplacementPerMaximalSubpart) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  // A replacement covers the longest start of a valid sequence. F0 9F 98 could still have become a
  // character, so its three bytes give one U+FFFD and the "z" after them survives. After ED, A0 is
  // not allowed, so ED, A0 and 80 are each replaced on their own.
  const Case cases[] = {
      {"a\x80z", u"a\uFFFDz"},                              // a stray continuation byte
      {"a\xF0\x9F\x98z", u"a\uFFFDz"},                      // a truncated four-byte sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                        // an overlong form: no valid lead
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},              // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},    // above U+10FFFF
      {"\xE2\x82", u"\uFFFD"},                              // cut off at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win32::Utf8ToUtf16(c.bytes), c.expected);
    EXPECT_FALSE(win32::Utf8ToUtf16Strict(c.bytes).has_value());
  }
}

TEST(TextEdgesTest, UnpairedSurrogatesBecomeReplacements) {
  // The high surrogate is followed by "b" and the low one has nothing before it to pair with, so
  // each is ill-formed by itself.
  const std::u16string lone = {u'a', 0xD800, u'b', 0xDC00};
  // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part of
  // the \xBD escape.
  EXPECT_EQ(win32::Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  EXPECT_FALSE(win32::Utf16ToUtf8Strict(lone).has_value());
}

TEST(TextEdgesTest, MultiByteToWideCharFollowsTheSizeRules) {
  WCHAR buffer[8] = {};
  // -1: the terminator counts.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, buffer, 8), 4);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  // With an explicit length the terminator is neither expected nor counted: 3 bytes in, 3 units
  // out.
  EXPECT_EQ(MultiByteToWideChar(CP_THREAD_ACP, 0, "abcdef", 3, buffer, 8), 3);

  // Seven units are needed, six letters and the terminator, but only three are offered.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abcdef", -1, buffer, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, "a\x80", 2, buffer, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  // The same bytes that the strict flag refused now convert, with the stray 0x80 replaced by one
  // unit.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "a\x80", 2, buffer, 8), 2);
  EXPECT_EQ(buffer[1], 0xFFFD);

  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, buffer, 8), 0);  // no such code page here
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The last three calls fail on their arguments: no source, a source length of 0, and a missing
  // destination that claims 8 units.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, nullptr, -1, buffer, 8), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 0, buffer, 8), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 8), 0);
}

TEST(TextEdgesTest, WideCharToMultiByteFollowsTheSizeRules) {
  char buffer[8] = {};
  // Two bytes for each accented letter, one for "t" and one for the terminator make 6. The size of
  // 5 tried below would hold the text but not its terminator.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u00E9t\u00E9", -1, nullptr, 0, nullptr, nullptr), 6);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u00E9t\u00E9", -1, buffer, 8, nullptr, nullptr), 6);
  EXPECT_STREQ(buffer, "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u00E9t\u00E9", -1, buffer, 5, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

  const WCHAR lone[] = {u'a', 0xD800, 0};
  // Starts as FALSE so that TRUE afterwards can only have come from the call.
  BOOL replaced = FALSE;
  // One byte for "a", three for U+FFFD and one for the terminator make 5.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, lone, -1, buffer, 8, nullptr, &replaced), 5);
  EXPECT_TRUE(replaced);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, WC_ERR_INVALID_CHARS, lone, -1, buffer, 8, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

}  // namespace
