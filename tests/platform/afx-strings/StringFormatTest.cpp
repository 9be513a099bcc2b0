// Format, AppendFormat, FormatMessage and AfxFormatString: every printf conversion with its
// flags, widths and precisions, the Windows meaning of the length letters (l is 32 bits), null
// texts, and message inserts with and without printf specifications.
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <functional>

#include "platform/afx/AfxFormatString.h"
#include "platform/afx/CString.h"

namespace {

// Expands format strings through FormatV and FormatMessageV and compares the text with what each
// table row expects. Two small variadic functions, one for printf formats and one for numbered
// messages, start the argument list, hand it to a fresh CString and end it before returning. The
// rows hold callables, so each can pass its own number and types of arguments, and the
// parameterised tests run them and compare as UTF-8. Separate tests cover appending, arguments
// that point into the string itself, and plain placeholder replacement.
CString Fmt(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  CString text;
  text.FormatV(format, args);
  va_end(args);
  return text;
}

struct FormatCase {
  const char* expected;  // UTF-8
  // The call is stored and not its result, so formatting happens inside the running test and not
  // while the table is built.
  std::function<CString()> format;

  friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << '"' << c.expected << '"'; }
};

class FormatTableTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTableTest, ExpandsAsTheClassLibraryDoes) {
  EXPECT_EQ(GetParam().format().ToUtf8(), GetParam().expected);
}

// Typed null pointers, because a bare nullptr passed through an ellipsis arrives as a void pointer
// and not as a text pointer.
const LPCWSTR kNullWide = nullptr;
const char* const kNullNarrow = nullptr;

// The h letter keeps the low 16 bits, so 65535 reads as -1 when signed and -1 as 65535 when
// unsigned. A precision switches off zero padding: %05.3d of 7 is two blanks and 007. A precision
// of 0 prints nothing for the value 0. The 0x prefix counts towards the width, so %#06x of 255 has
// room for two zeros, and zero gets no prefix. A negative width taken from the arguments means
// left alignment, and a negative precision is ignored.
INSTANTIATE_TEST_SUITE_P(
    Integers, FormatTableTest,
    testing::Values(FormatCase{"42", [] { return Fmt(u"%d", 42); }},
                    FormatCase{"-42", [] { return Fmt(u"%i", -42); }},
                    FormatCase{"-2147483648", [] { return Fmt(u"%d", INT_MIN); }},
                    FormatCase{"2147483647", [] { return Fmt(u"%ld", 2147483647); }},
                    // A DWORD above 2^31 read by %d shows as a negative 32-bit number.
                    FormatCase{"-1", [] { return Fmt(u"%d", static_cast<DWORD>(0xFFFFFFFFu)); }},
                    FormatCase{"-1", [] { return Fmt(u"%ld", static_cast<LONG>(-1)); }},
                    FormatCase{"4294967295", [] { return Fmt(u"%u", static_cast<DWORD>(0xFFFFFFFFu)); }},
                    FormatCase{"4294967295", [] { return Fmt(u"%lu", static_cast<DWORD>(0xFFFFFFFFu)); }},
                    FormatCase{"-9223372036854775808", [] { return Fmt(u"%lld", LLONG_MIN); }},
                    FormatCase{"18446744073709551615", [] { return Fmt(u"%llu", ULLONG_MAX); }},
                    FormatCase{"-1", [] { return Fmt(u"%hd", 65535); }},
                    FormatCase{"65535", [] { return Fmt(u"%hu", -1); }},
                    FormatCase{"ff FF 377", [] { return Fmt(u"%x %X %o", 255, 255, 255); }},
                    FormatCase{"ffffffff", [] { return Fmt(u"%x", -1); }},
                    FormatCase{"0xff 0XFF 0377 0 0", [] { return Fmt(u"%#x %#X %#o %#x %#o", 255, 255, 255, 0, 0); }},
                    FormatCase{"   42|42   |00042", [] { return Fmt(u"%5d|%-5d|%05d", 42, 42, 42); }},
                    FormatCase{"  -42|-0042|-42  ", [] { return Fmt(u"%5d|%05d|%-5d", -42, -42, -42); }},
                    FormatCase{"+42| 42|+0|-7", [] { return Fmt(u"%+d|% d|%+d|% d", 42, 42, 0, -7); }},
                    FormatCase{"  007|007|", [] { return Fmt(u"%5.3d|%.3d|%.0d", 7, 7, 0); }},
                    FormatCase{"  007", [] { return Fmt(u"%05.3d", 7); }},
                    FormatCase{"0x00ff", [] { return Fmt(u"%#06x", 255); }},
                    FormatCase{"   42|42   |  7", [] { return Fmt(u"%*d|%*d|%*.*d", 5, 42, -5, 42, 3, 1, 7); }},
                    FormatCase{"42", [] { return Fmt(u"%.*d", -3, 42); }},
                    FormatCase{"1234567", [] { return Fmt(u"%2d", 1234567); }}));

// In these wide formats %s takes wide text and %S narrow text, while h forces narrow and l or w
// forces wide. Narrow text is read as UTF-8, so the two bytes c3 a9 become one letter. A null text
// prints as (null) and obeys width and precision like any other, hence (nul for a precision of 4.
// An unknown conversion and a lone percent sign at the end are copied as they stand.
INSTANTIATE_TEST_SUITE_P(
    TextsAndCharacters, FormatTableTest,
    testing::Values(FormatCase{"share", [] { return Fmt(u"%s", u"share"); }},
                    FormatCase{"[  abc][abc  ][ab]", [] { return Fmt(u"[%5s][%-5s][%.2s]", u"abc", u"abc", u"abc"); }},
                    FormatCase{"[  abc]", [] { return Fmt(u"[%*s]", 5, u"abc"); }},
                    FormatCase{"narrow narrow narrow", [] { return Fmt(u"%S %hs %hS", "narrow", "narrow", "narrow"); }},
                    FormatCase{"wide wide", [] { return Fmt(u"%ls %ws", u"wide", u"wide"); }},
                    FormatCase{"caf\u00e9 \u00e9t\u00e9", [] { return Fmt(u"%hs %s", "caf\xc3\xa9", u"\u00e9t\u00e9"); }},
                    FormatCase{"(null)|(null)|(nul", [] { return Fmt(u"%s|%S|%.4s", kNullWide, kNullNarrow, kNullWide); }},
                    FormatCase{"  (null)", [] { return Fmt(u"%8s", kNullWide); }},
                    FormatCase{"ab", [] { return Fmt(u"%.2hs", "abcdef"); }},
                    FormatCase{"x|  y|z  |A", [] { return Fmt(u"%c|%3c|%-3c|%C", u'x', u'y', u'z', 'A'); }},
                    FormatCase{"\u20ac", [] { return Fmt(u"%c", 0x20AC); }},
                    FormatCase{"100%", [] { return Fmt(u"%d%%", 100); }},
                    FormatCase{"a%yb", [] { return Fmt(u"a%yb"); }},
                    FormatCase{"trailing %", [] { return Fmt(u"trailing %"); }},
                    FormatCase{"", [] { return Fmt(nullptr); }}));

// Pointers print as 16 upper-case hexadecimal digits without a prefix. The last row puts a
// floating-point argument between two others, so reading it with the wrong type or size could
// spoil the text after it.
INSTANTIATE_TEST_SUITE_P(
    PointersAndFloats, FormatTableTest,
    testing::Values(FormatCase{"00000000DEADBEEF", [] { return Fmt(u"%p", reinterpret_cast<void*>(0xDEADBEEF)); }},
                    FormatCase{"0000000000000000", [] { return Fmt(u"%p", nullptr); }},
                    FormatCase{"3.14|  2.50|1.000000e+03|0.5",
                               [] { return Fmt(u"%.2f|%6.2f|%e|%g", 3.14159, 2.5, 1000.0, 0.5); }},
                    FormatCase{"1 2.5 x", [] { return Fmt(u"%d %.1f %s", 1, 2.5, u"x"); }}));

TEST(CStringFormat, AppendFormatAddsAndFormatReplaces) {
  CString text(u"old");
  text.Format(u"%d", 1);
  EXPECT_EQ(text, u"1");
  text.AppendFormat(u"-%s-%u", u"two", 3u);
  EXPECT_EQ(text, u"1-two-3");
}

TEST(CStringFormat, ArgumentsMayBeTheStringBeingFormatted) {
  CString text(u"abc");
  // The argument points into the text that is being replaced, so the result must be complete
  // before the old text goes.
  text.Format(u"[%s]", text.GetString());
  EXPECT_EQ(text, u"[abc]");
  // Here the string may have to grow while its old text is still being read as the argument.
  text.AppendFormat(u"%s", text.GetString());
  EXPECT_EQ(text, u"[abc][abc]");
}

CString Msg(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  CString text;
  text.FormatMessageV(format, args);
  va_end(args);
  return text;
}

class FormatMessageTableTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatMessageTableTest, InsertsArgumentsByNumber) {
  EXPECT_EQ(GetParam().format().ToUtf8(), GetParam().expected);
}

// An insert without a specification is a wide text. Arguments are found by number: only %2 must
// step over the first one, and %10 is the tenth, not the first followed by a zero. The row with
// %1!ld! reads 32 bits, or the text after it would be at risk. %0 ends the message, %n gives a
// carriage return and line feed, and %t gives a tab. A specification that is not closed, or that
// asks for a width by star, is left in the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Inserts, FormatMessageTableTest,
    testing::Values(FormatCase{"Share S1 on SYS1", [] { return Msg(u"Share %1 on %2", u"S1", u"SYS1"); }},
                    FormatCase{"SYS1: S1, S1", [] { return Msg(u"%2: %1, %1", u"S1", u"SYS1"); }},
                    FormatCase{"only b", [] { return Msg(u"only %2", u"a", u"b"); }},
                    FormatCase{"42 items", [] { return Msg(u"%1!d! items", 42); }},
                    FormatCase{"[   ab|ff]", [] { return Msg(u"[%1!5s!|%2!x!]", u"ab", 255); }},
                    FormatCase{"-1 and x", [] { return Msg(u"%1!ld! and %2", -1, u"x"); }},
                    FormatCase{"(null)", [] { return Msg(u"%1", kNullWide); }},
                    FormatCase{"j", [] { return Msg(u"%10", u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j"); }},
                    FormatCase{"100% sure. Done!", [] { return Msg(u"100%% sure%. Done%!"); }},
                    FormatCase{"line\r\nnext\tcol", [] { return Msg(u"line%nnext%tcol"); }},
                    FormatCase{"stop", [] { return Msg(u"stop%0 here"); }},
                    FormatCase{"%1!d", [] { return Msg(u"%1!d", 5); }},
                    FormatCase{"%1!*d!", [] { return Msg(u"%1!*d!", 5); }},
                    FormatCase{"end %", [] { return Msg(u"end %"); }}));

TEST(AfxFormatString, ReplacesOnlyNumberedPlaceholdersThatHaveAnInsert) {
  CString out(u"previous");
  // The old content is replaced, not extended. The percent sign before the bracket has no digit
  // after it and stays, as does %2, for which this call has no insert.
  AfxFormatString1(out, u"Remove %1 (100%)? %2", u"SHARE1");
  EXPECT_EQ(out, u"Remove SHARE1 (100%)? %2");
  AfxFormatString2(out, u"%2 on %1%1", u"SYS", u"Q");
  EXPECT_EQ(out, u"Q on SYSSYS");
  // A null insert becomes empty text here, whereas FormatMessageV prints (null).
  AfxFormatString2(out, u"[%1][%2]", nullptr, u"x");
  EXPECT_EQ(out, u"[][x]");
  // A null format clears the output instead of leaving the earlier result in it.
  AfxFormatString1(out, nullptr, u"x");
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
