// How a Windows path is read (its drive and the names below the drive's root, or the error that
// refuses it) and where it lives: below the drives folder of the data directory, drive c:
// always, another drive only while its folder exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/WindowsPathSyntax.h"
#include "platform/linux/WindowsPaths.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Files.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowsPathSyntaxTest, PathsAreReadAsWindowsReadsThem) {
  struct Case {
    const char16_t* path;
    DWORD error;
    char drive;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {u"c:\\HKRUNNAV.LOG", ERROR_SUCCESS, 'c', {"HKRUNNAV.LOG"}},
      {u"C:/Trace/out.txt", ERROR_SUCCESS, 'c', {"Trace", "out.txt"}},
      {u"d:\\mixed/separators\\x", ERROR_SUCCESS, 'd', {"mixed", "separators", "x"}},
      {u"c:\\a\\.\\b\\\\c\\", ERROR_SUCCESS, 'c', {"a", "b", "c"}},
      {u"c:\\a\\b\\..\\..\\c", ERROR_SUCCESS, 'c', {"c"}},
      {u"c:\\..\\escape", ERROR_SUCCESS, 'c', {"escape"}},  // ".." stops at the root
      {u"c:name", ERROR_SUCCESS, 'c', {"name"}},            // from the drive's current folder
      {u"c:", ERROR_SUCCESS, 'c', {}},
      {u"c:..", ERROR_SUCCESS, 'c', {}},
      {u"Z:\\x", ERROR_SUCCESS, 'z', {"x"}},  // whether z: exists is the file system's to say
      // Without a drive: the current drive c:, whose current folder is its root.
      {u"/var/tmp/trace.txt", ERROR_SUCCESS, 'c', {"var", "tmp", "trace.txt"}},
      {u"relative/trace.txt", ERROR_SUCCESS, 'c', {"relative", "trace.txt"}},
      {u"../up/x", ERROR_SUCCESS, 'c', {"up", "x"}},
      {u"%TEMP%\\e.trc", ERROR_SUCCESS, 'c', {"%TEMP%", "e.trc"}},
      {u"5", ERROR_SUCCESS, 'c', {"5"}},
      {u"...\\ x", ERROR_SUCCESS, 'c', {"...", " x"}},
      {u"caf\u00e9\\\U0001F600", ERROR_SUCCESS, 'c', {"caf\xc3\xa9", "\xf0\x9f\x98\x80"}},
      // The device namespace's drive paths.
      {u"\\\\?\\C:\\x", ERROR_SUCCESS, 'c', {"x"}},
      {u"\\\\.\\d:", ERROR_SUCCESS, 'd', {}},
      // Refused.
      {u"", ERROR_PATH_NOT_FOUND, 'c', {}},
      {u"1:\\x", ERROR_PATH_NOT_FOUND, 'c', {}},
      {u"\u00e9:\\x", ERROR_PATH_NOT_FOUND, 'c', {}},
      {u"\\\\server\\share\\x", ERROR_BAD_NETPATH, 'c', {}},
      {u"\\\\", ERROR_BAD_NETPATH, 'c', {}},
      {u"\\\\?\\unc\\server\\share", ERROR_BAD_NETPATH, 'c', {}},
      {u"\\\\.\\PhysicalDrive0", ERROR_FILE_NOT_FOUND, 'c', {}},
      {u"\\\\?\\", ERROR_FILE_NOT_FOUND, 'c', {}},
      {u"c:\\stream:name", ERROR_INVALID_NAME, 'c', {}},
      {u"c:\\wild*", ERROR_INVALID_NAME, 'c', {}},
      {u"what?", ERROR_INVALID_NAME, 'c', {}},
      {u"c:\\tab\there", ERROR_INVALID_NAME, 'c', {}},
      {u"a\\<b>", ERROR_INVALID_NAME, 'c', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.path));
    win32::DrivePath parsed;
    EXPECT_EQ(win32::ParseWindowsPath(c.path, parsed), c.error);
    if (c.error != ERROR_SUCCESS) continue;
    EXPECT_EQ(parsed.drive, c.drive);
    EXPECT_EQ(parsed.names, c.names);
  }
  win32::DrivePath parsed;
  EXPECT_EQ(win32::ParseWindowsPath(nullptr, parsed), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  const char16_t unpaired[] = {u'c', u':', u'\\', 0xD800, 0};
  EXPECT_EQ(win32::ParseWindowsPath(unpaired, parsed), static_cast<DWORD>(ERROR_INVALID_NAME));
}

TEST(WindowsPathsTest, DriveCIsMadeOwnerOnlyOnFirstUseAndOtherDrivesExistWithTheirFolder) {
  testsupport::TempHome home;
  const fs::path drives = home.path() / "drives";
  EXPECT_EQ(win32::MapToHostPath(u"c:\\folder\\file"), drives / "c" / "folder" / "file");
  EXPECT_FALSE(fs::exists(drives));  // mapping by name makes nothing

  win32::PathLocation location;
  EXPECT_EQ(win32::LocateWindowsPath(u"E:\\file", location),
            static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(win32::MapToHostPath(u"E:\\file"), fs::path());
  EXPECT_FALSE(fs::exists(drives));

  ASSERT_EQ(win32::LocateWindowsPath(u"c:\\file", location), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_STREQ(location.name(), "file");
  EXPECT_EQ(fs::status(drives).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(drives / "c").permissions(), fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(drives / "e"));

  fs::create_directory(drives / "e");
  EXPECT_EQ(win32::LocateWindowsPath(u"e:\\file", location), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(win32::MapToHostPath(u"E:\\file"), drives / "e" / "file");
  // A drive's root is the drive folder itself.
  ASSERT_EQ(win32::LocateWindowsPath(u"e:\\", location), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_STREQ(location.name(), ".");
}

TEST(WindowsPathsTest, TheFoldersOnTheWayMustBeRealFolders) {
  testsupport::TempHome home;
  const fs::path driveC = home.path() / "drives" / "c";
  fs::create_directories(driveC / "real");
  fs::create_directory_symlink(driveC / "real", driveC / "link");
  std::ofstream(driveC / "plain") << "x";
  const struct {
    const char16_t* path;
    DWORD error;
  } cases[] = {
      {u"c:\\real\\x", ERROR_SUCCESS},
      {u"c:\\link", ERROR_SUCCESS},  // the last name is the caller's to judge
      {u"c:\\link\\x", ERROR_ACCESS_DENIED},
      {u"c:\\plain\\x", ERROR_PATH_NOT_FOUND},
      {u"c:\\missing\\x", ERROR_PATH_NOT_FOUND},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.path));
    win32::PathLocation location;
    EXPECT_EQ(win32::LocateWindowsPath(c.path, location), c.error);
  }
}

}  // namespace
