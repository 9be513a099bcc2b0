// Where Windows paths land: drive paths below the drives folder of the data directory, with
// both separators and "." and ".." resolved but never above the drive's root; everything else
// as it stands.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/linux/WindowsPaths.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowsPathsTest, DrivePathsAndPassThrough) {
  testsupport::TempHome home;
  const fs::path drives = home.path() / "drives";
  struct Case {
    const char16_t* windows;
    fs::path expected;  // empty: refused
  };
  const Case cases[] = {
      {u"c:\\HKRUNNAV.LOG", drives / "c" / "HKRUNNAV.LOG"},
      {u"C:/Trace/out.txt", drives / "c" / "Trace" / "out.txt"},
      {u"d:\\mixed/separators\\x", drives / "d" / "mixed" / "separators" / "x"},
      {u"c:\\a\\.\\b\\\\c\\", drives / "c" / "a" / "b" / "c"},
      {u"c:\\a\\..\\b", drives / "c" / "b"},
      {u"c:\\a\\b\\..\\..\\c", drives / "c" / "c"},
      {u"c:name", drives / "c" / "name"},
      {u"c:", drives / "c"},
      {u"c:\\..\\escape", {}},
      {u"c:\\a\\..\\..\\escape", {}},
      {u"c:..", {}},
      {u"/var/tmp/trace.txt", "/var/tmp/trace.txt"},
      {u"relative/trace.txt", "relative/trace.txt"},
      {u"../up/as/it/stands", "../up/as/it/stands"},
      {u"1:\\not a drive", "1:\\not a drive"},
      {u"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win32::MapToHostPath(c.windows), c.expected)
        << std::string(c.windows, c.windows + std::char_traits<char16_t>::length(c.windows));
  }
  EXPECT_EQ(win32::MapToHostPath(nullptr), fs::path());
  const char16_t unpaired[] = {u'c', u':', u'\\', 0xD800, 0};
  EXPECT_EQ(win32::MapToHostPath(unpaired), fs::path());
}

TEST(WindowsPathsTest, TheDriveFolderIsMadeOwnerOnlyOnDemand) {
  testsupport::TempHome home;
  EXPECT_FALSE(fs::exists(home.path() / "drives" / "e"));
  fs::path mapped = win32::MapToHostPath(u"E:\\folder\\file");
  EXPECT_EQ(mapped, home.path() / "drives" / "e" / "folder" / "file");
  EXPECT_TRUE(fs::is_directory(home.path() / "drives" / "e"));
  EXPECT_FALSE(fs::exists(home.path() / "drives" / "e" / "folder"));  // only the drive itself
  EXPECT_EQ(fs::status(home.path() / "drives" / "e").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(home.path() / "drives").permissions(), fs::perms::owner_all);
}

}  // namespace
