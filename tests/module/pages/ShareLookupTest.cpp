// The share lookup through the real module: which entry format each host release is asked for,
// what is sent, the answer for found, missing and failed lookups, and that the current-share
// arrays of the two formats are kept apart, so the pages show each host's own share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/store/JobLogEntry.h"
#include "tests/module/pages/FilePagesFixture.h"

namespace filepages {
namespace {

constexpr const char* kListShares = "QSYS/QZLSOLST";

class ShareLookupTest : public FilePagesTest {
 protected:
  // The last list request the system's host served.
  simhost::JobLogEntry LastListing(const std::string& system) {
    std::vector<simhost::JobLogEntry> entries;
    EXPECT_TRUE(host().ReadJobLog(system, &entries).ok());
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if (entry->program == kListShares) return *entry;
    }
    ADD_FAILURE() << system << " served no list request";
    return {};
  }
};

TEST_F(ShareLookupTest, EachReleaseIsAskedForItsEntryFormat) {
  struct Case {
    const char* system;
    const char* release;
    const char* format;
  };
  for (const Case& c : {Case{"OLDER", "040300", "ZLSL0100"}, Case{"EDGE", "040400", "ZLSL0101"},
                        Case{"NEWER", "060100", "ZLSL0101"}}) {
    AddSystem(c.system, c.release);
    AddShare(c.system, FileShare("DOCS", "/docs"));
    EXPECT_EQ(Lookup(CString::FromUtf8(c.system), u"DOCS"), 1) << c.system;
    simhost::JobLogEntry listing = LastListing(c.system);
    EXPECT_EQ(listing.Find("format"), c.format) << c.system;
    EXPECT_EQ(listing.Find("qualifier"), "DOCS") << c.system;
    EXPECT_EQ(listing.Find("returned"), "1") << c.system;
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ShareLookupTest, OnlyTheSystemNameIsUpperCased) {
  AddShare("DEMO", FileShare("DOCS", "/docs"));
  ClearCalls();
  EXPECT_EQ(Lookup(u"demo", u"docs"), 1);
  EXPECT_EQ(LastListing("DEMO").Find("qualifier"), "docs");
}

TEST_F(ShareLookupTest, AShareTheHostDoesNotHaveAnswersZeroAndShowsNothing) {
  EXPECT_EQ(Lookup(u"DEMO", u"NOSUCH"), 0);
  EXPECT_EQ(LastListing("DEMO").Find("returned"), "0");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ShareLookupTest, AFailedLookupIsShownOnceAndAnswersZero) {
  struct Case {
    const char16_t* system;
    const char16_t* share;
  };
  // A system the host does not know, and a qualifier the host refuses.
  for (const Case& c : {Case{u"NOWHERE", u"DOCS"}, Case{u"DEMO", u""}}) {
    const std::size_t before = Boxes().size();
    EXPECT_EQ(Lookup(c.system, c.share), 0);
    EXPECT_EQ(Boxes().size(), before + 1);
  }
  // The host's own messages come in the console's message dialog, with the system named.
  EXPECT_EQ(presenter().MessageBoxes().back().caption, u"TOVIN - DEMO");
}

// Each release's array keeps its own share: a later lookup on a newer host does not replace
// what an older host's page shows, nor the other way round.
TEST_F(ShareLookupTest, LookupsOnHostsOfBothReleasesKeepBothShares) {
  AddShare("LEGACY", FileShare("OLDDOCS", "/legacy/docs"));
  AddShare("DEMO", FileShare("NEWDOCS", "/demo/docs"));
  ASSERT_EQ(Lookup(u"LEGACY", u"OLDDOCS"), 1);
  ASSERT_EQ(Lookup(u"DEMO", u"NEWDOCS"), 1);

  struct Case {
    const char16_t* system;
    const char16_t* name;
    const char16_t* path;
  };
  for (const Case& c : {Case{u"LEGACY", u"OLDDOCS", u"/legacy/docs"},
                        Case{u"DEMO", u"NEWDOCS", u"/demo/docs"}}) {
    Add(NewFilePage(c.system, 2));
    Then([&](HWND sheet) {
      EXPECT_EQ(Text(sheet, kShareName), c.name);
      EXPECT_EQ(Text(sheet, kPath), c.path);
      ASSERT_TRUE(Sheet::PressCancel(sheet));
    });
    EXPECT_EQ(Run(), 0);
  }
}

}  // namespace
}  // namespace filepages
