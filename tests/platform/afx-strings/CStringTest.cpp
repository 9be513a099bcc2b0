// CString: construction, buffers, searching and slicing at every boundary, trimming, case
// mapping and editing. Out-of-range positions must clamp, never touch memory outside the text.
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/CString.h"

namespace {

// Checks CString against literal results, mostly with positions and counts at or beyond the ends
// of the text. Single behaviours have their own tests, while searching, slicing and trimming run
// from tables whose rows hold the input or a small function together with the expected answer.
// Editing tests carry one string through several calls, so each expected length depends on the
// calls before it. Several tests pass a string a pointer into its own text, which must still be
// readable while the string changes.
std::string U8(const CString& text) { return text.ToUtf8(); }

TEST(CStringConstruction, NullPointerIsEmptyAndLengthsAreClamped) {
  EXPECT_TRUE(CString(static_cast<LPCWSTR>(nullptr)).IsEmpty());
  // The null pointer overrides the count, so five characters are not read from it.
  EXPECT_EQ(CString(nullptr, 5).GetLength(), 0);
  EXPECT_EQ(U8(CString(u"abcdef", 3)), "abc");
  EXPECT_EQ(CString(u"abc", -1).GetLength(), 0);
  EXPECT_EQ(U8(CString(u'x', 3)), "xxx");
  EXPECT_TRUE(CString(u'x', 0).IsEmpty());
  EXPECT_TRUE(CString(u'x', -4).IsEmpty());
}

TEST(CStringConstruction, EmbeddedNullsAreKeptAndCounted) {
  // The explicit length carries the text past the null; without one, the literal would end after
  // the a.
  CString text(u"a\0b", 3);
  EXPECT_EQ(text.GetLength(), 3);
  EXPECT_EQ(text.GetAt(1), 0);
  EXPECT_EQ(text.GetAt(2), u'b');
  EXPECT_NE(text, CString(u"a"));
}

TEST(CStringConstruction, CopyAndMoveLeaveIndependentValues) {
  CString original(u"host");
  CString copy(original);
  // The write must reach the copy alone, whether or not the two strings shared storage until now.
  copy.SetAt(0, u'p');
  EXPECT_EQ(original, u"host");
  EXPECT_EQ(copy, u"post");
  CString moved(std::move(copy));
  EXPECT_EQ(moved, u"post");

  CString assigned;
  assigned = u'z';
  EXPECT_EQ(assigned, u"z");
  assigned = static_cast<LPCWSTR>(nullptr);
  EXPECT_TRUE(assigned.IsEmpty());
}

TEST(CStringConstruction, AssigningFromItsOwnTextIsSafe) {
  CString text(u"abcdef");
  // The source points into the storage being assigned to, so the old characters have to stay
  // readable until the new text is made.
  text = text.GetString() + 2;
  EXPECT_EQ(text, u"cdef");
  // Appending may need larger storage while the source still points into the old one.
  text += text.GetString();
  EXPECT_EQ(text, u"cdefcdef");
}

TEST(CStringAccess, GetAtAndSetAtOutsideTheTextDoNothing) {
  CString text(u"ab");
  EXPECT_EQ(text.GetAt(-1), 0);
  EXPECT_EQ(text.GetAt(2), 0);
  EXPECT_EQ(text[1], u'b');
  text.SetAt(2, u'x');
  text.SetAt(-1, u'x');
  EXPECT_EQ(text, u"ab");
}

TEST(CStringBuffer, ReleaseBufferFindsTheTerminatorOrTakesTheLengthGiven) {
  CString text(u"abc");
  // The buffer starts with the current text, which is why the b and c that are not rewritten below
  // appear in the result.
  LPWSTR buffer = text.GetBuffer(10);
  buffer[0] = u'x';
  buffer[3] = u'd';
  buffer[4] = 0;
  // With no length given, the text ends at the first null, here at index 4.
  text.ReleaseBuffer();
  EXPECT_EQ(text, u"xbcd");

  buffer = text.GetBuffer(8);
  for (int i = 0; i < 8; ++i) buffer[i] = static_cast<WCHAR>(u'0' + i);
  // A request for 8 characters leaves room for a terminator as well, so index 8 may be written.
  buffer[8] = 0;
  // The length given wins over the terminator at index 8, so 01234567 is cut to its first five
  // characters.
  text.ReleaseBuffer(5);
  EXPECT_EQ(text, u"01234");

  // Asking for less room than the text takes must not shorten it; all five characters remain.
  text.GetBuffer(2);
  text.ReleaseBuffer(99);  // longer than the buffer: clamped
  EXPECT_EQ(text, u"01234");
}

TEST(CStringBuffer, GetBufferSetLengthFixesTheLength) {
  CString text(u"abc");
  // The length is 5 at once, before the two added positions have been written, so the caller must
  // fill them.
  LPWSTR buffer = text.GetBufferSetLength(5);
  EXPECT_EQ(text.GetLength(), 5);
  buffer[3] = u'd';
  buffer[4] = u'e';
  text.ReleaseBuffer(5);
  EXPECT_EQ(text, u"abcde");
  // Shrinking also puts a terminator after the first character, which the ReleaseBuffer below
  // relies on to find length 1.
  text.GetBufferSetLength(1);
  text.ReleaseBuffer();
  EXPECT_EQ(text, u"a");
}

TEST(CStringCompare, OrdersByCodeUnitAndFoldsCaseOnRequest) {
  CString text(u"Share");
  EXPECT_EQ(text.Compare(u"Share"), 0);
  // Upper-case S is 0x53 and lower-case s is 0x73, so the capital sorts first when case is not
  // folded.
  EXPECT_LT(text.Compare(u"share"), 0);
  // When one text is the start of the other, the longer one is the greater.
  EXPECT_GT(text.Compare(u"Shar"), 0);
  EXPECT_GT(text.Compare(nullptr), 0);
  EXPECT_EQ(text.CompareNoCase(u"sHARE"), 0);
  EXPECT_EQ(CString(u"\u00C9T\u00C9").CompareNoCase(u"\u00E9t\u00E9"), 0);
  // This needs folding: as plain code units, a (0x61) would come after B (0x42).
  EXPECT_LT(CString(u"a").CompareNoCase(u"B"), 0);

  EXPECT_TRUE(text == u"Share");
  EXPECT_TRUE(u"Share" == text);
  EXPECT_TRUE(text != CString(u"Shares"));
  EXPECT_TRUE(CString(u"A") < CString(u"B"));
  EXPECT_TRUE(CString(u"A") < u"AB");
  EXPECT_TRUE(u"A" < CString(u"B"));
  EXPECT_FALSE(CString(u"b") < u"a");
}

TEST(CStringConcatenate, EveryMixOfOperands) {
  CString a(u"ab");
  EXPECT_EQ(a + CString(u"cd"), u"abcd");
  EXPECT_EQ(a + u"cd", u"abcd");
  EXPECT_EQ(u"cd" + a, u"cdab");
  EXPECT_EQ(a + u'!', u"ab!");
  EXPECT_EQ(u'!' + a, u"!ab");
  // Appending a null pointer adds nothing, so the text is still ab when the c arrives.
  a += static_cast<LPCWSTR>(nullptr);
  a += u'c';
  a += CString(u"d");
  EXPECT_EQ(a, u"abcd");
}

// One search: the text, what to look for, the start position and the index expected. The needle
// may be null, so code that reads it has to test for that first.
struct FindCase {
  const char16_t* text;
  const char16_t* needle;
  int start;
  int expected;

  // The test library finds this function through the argument's type and uses it to describe a
  // failing case. A null needle is spelled out here so that it can be told from an empty one.
  friend void PrintTo(const FindCase& c, std::ostream* out) {
    *out << CString(c.text) << " / " << (c.needle ? CString(c.needle) : CString(u"(null)")) << " from " << c.start;
  }
};

class CStringFindTest : public testing::TestWithParam<FindCase> {};

TEST_P(CStringFindTest, FindsTextFromStartOrAnswersMinusOne) {
  const FindCase& c = GetParam();
  EXPECT_EQ(CString(c.text).Find(c.needle, c.start), c.expected);
  // A needle of one character must give the same answer through the overload taking a single
  // character. The null test comes first because a string view cannot be built from a null
  // pointer.
  if (c.needle != nullptr && std::u16string_view(c.needle).size() == 1) {
    EXPECT_EQ(CString(c.text).Find(c.needle[0], c.start), c.expected);
  }
}

// The text a.b.c has length 5 and dots at 1 and 3. A start of -7 counts as 0 and finds the dot at
// 1, while a start at or past the end finds no dot. An empty needle matches at the start position
// itself, up to and including 5, but not at 6. The needle c. fails although its first character
// matches, because the text ends there.
INSTANTIATE_TEST_SUITE_P(Boundaries, CStringFindTest,
                         testing::Values(FindCase{u"a.b.c", u".", 0, 1}, FindCase{u"a.b.c", u".", 1, 1},
                                         FindCase{u"a.b.c", u".", 2, 3}, FindCase{u"a.b.c", u".", 4, -1},
                                         FindCase{u"a.b.c", u".", 5, -1}, FindCase{u"a.b.c", u".", 99, -1},
                                         FindCase{u"a.b.c", u".", -7, 1}, FindCase{u"a.b.c", u"b.c", 0, 2},
                                         FindCase{u"a.b.c", u"c.", 0, -1}, FindCase{u"a.b.c", u"", 2, 2},
                                         FindCase{u"a.b.c", u"", 5, 5}, FindCase{u"a.b.c", u"", 6, -1},
                                         FindCase{u"a.b.c", nullptr, 0, -1}, FindCase{u"", u"a", 0, -1}));

TEST(CStringFind, ReverseFindAndFindOneOf) {
  // The dots are at 2, 4 and 6, so the last is 6 and the first of either character in the set is
  // 2.
  CString text(u"10.1.2.3");
  EXPECT_EQ(text.ReverseFind(u'.'), 6);
  EXPECT_EQ(text.ReverseFind(u':'), -1);
  EXPECT_EQ(CString().ReverseFind(u'.'), -1);
  EXPECT_EQ(text.FindOneOf(u":."), 2);
  EXPECT_EQ(text.FindOneOf(u"xyz"), -1);
  EXPECT_EQ(text.FindOneOf(u""), -1);
  EXPECT_EQ(text.FindOneOf(nullptr), -1);
}

// One slicing call and its result. Its lambda captures nothing, so it converts to a plain function
// pointer, and the name tells the rows apart in failure messages.
struct SliceCase {
  const char* name;
  CString (*slice)(const CString&);
  const char16_t* expected;

  friend void PrintTo(const SliceCase& c, std::ostream* out) { *out << c.name; }
};

class CStringSliceTest : public testing::TestWithParam<SliceCase> {};

TEST_P(CStringSliceTest, CountsAndPositionsAreClamped) {
  EXPECT_EQ(GetParam().slice(CString(u"abcdef")), GetParam().expected) << GetParam().name;
}

// A negative count gives an empty text and one that is too large gives what is left. A negative
// first position moves to 0 without shortening the count, so Mid(-1,2) is ab and not a.
// Mid(1,INT_MAX) guards the end calculation, because 1 plus that count does not fit an int.
// SpanExcluding with a null set excludes nothing and returns the whole text.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CStringSliceTest,
    testing::Values(SliceCase{"Left(0)", [](const CString& s) { return s.Left(0); }, u""},
                    SliceCase{"Left(2)", [](const CString& s) { return s.Left(2); }, u"ab"},
                    SliceCase{"Left(6)", [](const CString& s) { return s.Left(6); }, u"abcdef"},
                    SliceCase{"Left(7)", [](const CString& s) { return s.Left(7); }, u"abcdef"},
                    SliceCase{"Left(-1)", [](const CString& s) { return s.Left(-1); }, u""},
                    SliceCase{"Right(2)", [](const CString& s) { return s.Right(2); }, u"ef"},
                    SliceCase{"Right(9)", [](const CString& s) { return s.Right(9); }, u"abcdef"},
                    SliceCase{"Right(-3)", [](const CString& s) { return s.Right(-3); }, u""},
                    SliceCase{"Mid(2)", [](const CString& s) { return s.Mid(2); }, u"cdef"},
                    SliceCase{"Mid(6)", [](const CString& s) { return s.Mid(6); }, u""},
                    SliceCase{"Mid(60)", [](const CString& s) { return s.Mid(60); }, u""},
                    SliceCase{"Mid(-2)", [](const CString& s) { return s.Mid(-2); }, u"abcdef"},
                    SliceCase{"Mid(1,3)", [](const CString& s) { return s.Mid(1, 3); }, u"bcd"},
                    SliceCase{"Mid(4,9)", [](const CString& s) { return s.Mid(4, 9); }, u"ef"},
                    SliceCase{"Mid(-1,2)", [](const CString& s) { return s.Mid(-1, 2); }, u"ab"},
                    SliceCase{"Mid(2,-1)", [](const CString& s) { return s.Mid(2, -1); }, u""},
                    SliceCase{"Mid(7,1)", [](const CString& s) { return s.Mid(7, 1); }, u""},
                    SliceCase{"Mid(1,INT_MAX)", [](const CString& s) { return s.Mid(1, 2147483647); }, u"bcdef"},
                    SliceCase{"SpanIncluding", [](const CString& s) { return s.SpanIncluding(u"bca"); }, u"abc"},
                    SliceCase{"SpanIncluding none", [](const CString& s) { return s.SpanIncluding(u"x"); }, u""},
                    SliceCase{"SpanExcluding", [](const CString& s) { return s.SpanExcluding(u"dx"); }, u"abc"},
                    SliceCase{"SpanExcluding all", [](const CString& s) { return s.SpanExcluding(nullptr); },
                              u"abcdef"}));

struct TrimCase {
  const char* name;
  // Trimming changes the string in place and returns a reference to it, which lets the rows chain
  // two calls.
  CString& (*trim)(CString&);
  const char16_t* expected;

  friend void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.name; }
};

class CStringTrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(CStringTrimTest, RemovesOnlyFromTheEndsAsked) {
  // The left end includes U+3000, a white space outside ASCII, and the blank between a and b must
  // survive every variant.
  CString text(u" \t\u3000xx--a b--xx\r\n ");
  EXPECT_EQ(GetParam().trim(text), GetParam().expected) << GetParam().name;
}

// The rows that trim x or dashes call Trim() first, or list the blanks in their set, because
// trimming stops at the first character not in the set. Trim(ch) thus takes the x characters and
// stops at the dashes. An empty set removes nothing, unlike the call without an argument, which
// removes white space.
INSTANTIATE_TEST_SUITE_P(
    Variants, CStringTrimTest,
    testing::Values(TrimCase{"Trim()", [](CString& s) -> CString& { return s.Trim(); }, u"xx--a b--xx"},
                    TrimCase{"TrimLeft()", [](CString& s) -> CString& { return s.TrimLeft(); },
                             u"xx--a b--xx\r\n "},
                    TrimCase{"TrimRight()", [](CString& s) -> CString& { return s.TrimRight(); },
                             u" \t\u3000xx--a b--xx"},
                    TrimCase{"Trim(ch)", [](CString& s) -> CString& { return s.Trim().Trim(u'x'); }, u"--a b--"},
                    TrimCase{"Trim(set)", [](CString& s) -> CString& { return s.Trim(u" \t\r\n\u3000x-"); },
                             u"a b"},
                    TrimCase{"TrimLeft(set)", [](CString& s) -> CString& { return s.Trim().TrimLeft(u"x-"); },
                             u"a b--xx"},
                    TrimCase{"TrimRight(ch)", [](CString& s) -> CString& { return s.Trim().TrimRight(u'x'); },
                             u"xx--a b--"},
                    TrimCase{"Trim(empty set)", [](CString& s) -> CString& { return s.Trim(u""); },
                             u" \t\u3000xx--a b--xx\r\n "}));

TEST(CStringTrim, AllWhiteSpaceBecomesEmpty) {
  CString blanks(u" \t \n");
  EXPECT_TRUE(blanks.Trim().IsEmpty());
  CString nothing;
  EXPECT_TRUE(nothing.TrimLeft(u'a').TrimRight(u"b").IsEmpty());
}

TEST(CStringCase, MapsLatinAndBeyondAndKeepsSurrogatePairsWhole) {
  // The capital of U+00FF is U+0178, so the mapping cannot stay within Latin-1. The last letter
  // takes two code units, and they must be mapped together as one character.
  CString text(u"abc-\u00E9\u00FF-\u03B1\u0436-\U00010428");  // Deseret small letter
  text.MakeUpper();
  EXPECT_EQ(text, u"ABC-\u00C9\u0178-\u0391\u0416-\U00010400");
  EXPECT_EQ(text.MakeLower(), u"abc-\u00E9\u00FF-\u03B1\u0436-\U00010428");
  CString digits(u"0123.:");
  EXPECT_EQ(digits.MakeUpper(), u"0123.:");
  // A high surrogate with no partner stays as it is and must not swallow the z after it.
  CString lone(u"a\xD800z");
  EXPECT_EQ(lone.MakeUpper(), u"A\xD800Z");
}

TEST(CStringEdit, ReplaceCountsNonOverlappingOccurrences) {
  CString text(u"aaaa");
  // Pairs start at indexes 0, 1 and 2, but the search resumes after each match, so only those at 0
  // and 2 count.
  EXPECT_EQ(text.Replace(u"aa", u"b"), 2);
  EXPECT_EQ(text, u"bb");
  // An empty needle would match at every position, so it counts as not found.
  EXPECT_EQ(text.Replace(u"", u"x"), 0);
  EXPECT_EQ(text.Replace(nullptr, u"x"), 0);
  // A null replacement works as an empty one: both b characters are deleted and still counted.
  EXPECT_EQ(text.Replace(u"b", nullptr), 2);
  EXPECT_TRUE(text.IsEmpty());

  CString path(u"a/b/c");
  EXPECT_EQ(path.Replace(u'/', u'\\'), 2);
  EXPECT_EQ(path, u"a\\b\\c");
  // The replacement contains the needle, so inserted text must not be searched again or the call
  // would never finish.
  EXPECT_EQ(path.Replace(u"\\", u"\\\\"), 2);
  EXPECT_EQ(path, u"a\\\\b\\\\c");
  EXPECT_EQ(path.Replace(u"zz", u"y"), 0);
}

TEST(CStringEdit, ReplaceWithArgumentsPointingIntoItself) {
  CString text(u"ab");
  // Needle b and replacement ab both lie inside the text being rewritten, so they must keep their
  // values until the end: a followed by ab gives aab.
  EXPECT_EQ(text.Replace(text.GetString() + 1, text.GetString()), 1);
  EXPECT_EQ(text, u"aab");
}

TEST(CStringEdit, InsertDeleteRemoveClampPositions) {
  CString text(u"ace");
  EXPECT_EQ(text.Insert(1, u'b'), 4);
  // The text is abce here; position 99 moves to the end, and the -5 below moves to the front.
  EXPECT_EQ(text.Insert(99, u"fg"), 6);
  EXPECT_EQ(text.Insert(-5, u"_"), 7);
  EXPECT_EQ(text.Insert(3, static_cast<LPCWSTR>(nullptr)), 7);
  EXPECT_EQ(text, u"_abcefg");
  EXPECT_EQ(text.Delete(0), 6);
  // From abcefg, only the two characters after index 4 exist to be deleted, which leaves abce.
  EXPECT_EQ(text.Delete(4, 100), 4);
  EXPECT_EQ(text.Delete(10, 1), 4);
  EXPECT_EQ(text.Delete(1, -2), 4);
  // The position moves to 0 and the count stays 1, so abce loses its a.
  EXPECT_EQ(text.Delete(-3, 1), 3);
  EXPECT_EQ(text, u"bce");
  CString dots(u".a..b.");
  // The result is the number of characters removed, not the new length.
  EXPECT_EQ(dots.Remove(u'.'), 4);
  EXPECT_EQ(dots, u"ab");
  EXPECT_EQ(dots.MakeReverse(), u"ba");
}

}  // namespace
