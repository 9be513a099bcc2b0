// CollapseDoubledBackslashes, white-box: each run of n backslashes becomes ceil(n / 2), the
// character after a removed backslash is never compared again, and single ones stay.
#include <gtest/gtest.h>

#include <string>

#include "module/shares/BackslashRuns.h"

namespace {

std::string Collapsed(const std::string& path) {
  return CollapseDoubledBackslashes(CString::FromUtf8(path)).ToUtf8();
}

TEST(CollapseDoubledBackslashes, EachRunBecomesHalfRoundedUp) {
  const struct {
    const char* path;
    const char* collapsed;
  } cases[] = {
      {"", ""},
      {"\\", "\\"},
      {"a", "a"},
      {"\\\\", "\\"},
      {"a\\b", "a\\b"},                        // a single one stays
      {"\\a", "\\a"},                          // so does one in the first position
      {"a\\\\b", "a\\b"},                      // two become one
      {"a\\\\\\b", "a\\\\b"},                  // three become two
      {"a\\\\\\\\b", "a\\\\b"},                // four become two
      {"a\\\\\\\\\\b", "a\\\\\\b"},            // five become three
      {"\\\\server\\share", "\\server\\share"},
      {"a\\\\", "a\\"},                        // a run at the end
      {"\\\\\\\\", "\\\\"},
      {"x\\\\y\\\\\\z", "x\\y\\\\z"},          // runs are independent
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Collapsed(c.path), c.collapsed) << "path '" << c.path << "'";
  }
}

}  // namespace
