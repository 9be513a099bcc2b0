// The path browse's paths and name filter on their own: what a typed or given path means, how
// it is joined for the caller, and which names a filter takes.
#include <gtest/gtest.h>

#include <optional>

#include "client/console/ConsoleHostPath.h"
#include "client/console/ConsoleNameFilter.h"

namespace {

// Checks the path and filter rules from tables and short chains, with no host or window involved.
// Parse turns a text into a list of steps or refuses it; HostText and Joined write the steps out
// again with the host's slash or the caller's separator. Only a text that starts with a separator
// is accepted. In "/data/./new/../old" the dot is dropped and the double dot takes "new" away,
// which leaves "/data/old".
TEST(HostPath, TypedTextsBecomeTheHostsFormOrAreRefused) {
  struct Case {
    const char16_t* typed;
    std::optional<std::u16string> host;
  } cases[] = {
      {u"/", u"/"},
      {u"\\", u"/"},
      {u"/data/new", u"/data/new"},
      {u"\\data\\new", u"/data/new"},
      {u"\\data/mixed\\steps", u"/data/mixed/steps"},
      {u"//data///new//", u"/data/new"},
      {u"/data/./new/../old", u"/data/old"},
      {u"/../../data", u"/data"},  // never above the root
      {u"/with blank/x", u"/with blank/x"},
      {u"", std::nullopt},
      {u"data/new", std::nullopt},
      {u"C:\\data", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.typed));
    std::optional<ConsoleHostPath> path = ConsoleHostPath::Parse(c.typed);
    // Fatal, so that past this line the path and the expected text are either both there or both
    // missing, and the dereference below is covered.
    ASSERT_EQ(path.has_value(), c.host.has_value());
    if (path) {
      EXPECT_EQ(path->HostText(), *c.host);
    }
  }
}

TEST(HostPath, StepsAreJoinedByTheCallersSeparator) {
  // A default path is the root, and each Child gives a path one step deeper.
  ConsoleHostPath path = ConsoleHostPath().Child(u"data").Child(u"new");
  EXPECT_EQ(path.Joined(u"\\", false), u"\\data\\new");
  // The flag asks for a trailing separator. The root does not get a second one, as its single
  // separator already ends the text.
  EXPECT_EQ(path.Joined(u"\\", true), u"\\data\\new\\");
  EXPECT_EQ(path.Joined(u"::", false), u"::data::new");
  EXPECT_EQ(ConsoleHostPath().Joined(u"\\", true), u"\\");  // the root is the separator alone
  EXPECT_EQ(path.Parent().Parent(), ConsoleHostPath());
  // The root is its own parent, so going up repeatedly stops there.
  EXPECT_TRUE(ConsoleHostPath().Parent().IsRoot());
}

// The filter has to cover the whole name: "?" fails on "ab" because one character is left over.
// For "a*b*c" on "axxbyyc" the stars take "xx" and "yy"; "axxbyy" fails for want of the final "c".
// An empty filter takes every name.
TEST(NameFilter, WildcardsMatchRunsAndSingleCharactersWithoutCase) {
  struct Case {
    const char16_t* filter;
    const char16_t* name;
    bool matches;
  } cases[] = {
      {u"", u"anything", true},
      {u"*", u"", true},
      {u"rep*", u"reports", true},
      {u"REP*", u"reports", true},
      {u"rep*", u"archive", false},
      {u"*s", u"reports", true},
      {u"*s", u"report", false},
      {u"r?p*s", u"reports", true},
      {u"?", u"ab", false},
      {u"a*b*c", u"axxbyyc", true},
      {u"a*b*c", u"axxbyy", false},
      {u"*a*a*", u"banana", true},
      {u"exact", u"exact", true},
      {u"exact", u"exactly", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConsoleNameMatchesFilter(c.filter, c.name), c.matches)
        << win32::Utf16ToUtf8(c.filter) << " / " << win32::Utf16ToUtf8(c.name);
  }
}

}  // namespace
