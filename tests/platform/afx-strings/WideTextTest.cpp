// The char16_t text helpers: a copy never writes past the destination and always terminates it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/afx/WideText.h"

namespace {

TEST(WideText, LengthAndCompareTreatNullAsEmpty) {
  EXPECT_EQ(WideLength(nullptr), 0u);
  EXPECT_EQ(WideLength(u"abc"), 3u);
  EXPECT_EQ(WideLengthBounded(u"abcdef", 4), 4u);
  EXPECT_EQ(WideLengthBounded(u"ab", 4), 2u);
  EXPECT_EQ(WideCompare(nullptr, u""), 0);
  EXPECT_LT(WideCompare(u"ab", u"abc"), 0);
  EXPECT_GT(WideCompare(u"b", u"abc"), 0);
  EXPECT_EQ(WideCompare(u"abc", u"abc"), 0);
}

TEST(WideText, CopyTruncatesAndTerminatesWithinTheDestination) {
  std::array<WCHAR, 6> dest;
  dest.fill(u'#');
  EXPECT_FALSE(WideCopy(dest.data(), 4, u"abcdef"));
  EXPECT_EQ(std::u16string(dest.data()), u"abc");
  EXPECT_EQ(dest[4], u'#');  // untouched past the stated capacity

  EXPECT_TRUE(WideCopy(dest.data(), 4, u"abc"));
  EXPECT_EQ(std::u16string(dest.data()), u"abc");
  EXPECT_TRUE(WideCopy(dest.data(), 1, nullptr));
  EXPECT_EQ(dest[0], 0);
  EXPECT_FALSE(WideCopy(dest.data(), 0, u"a"));
  EXPECT_EQ(dest[0], 0);
}

}  // namespace
