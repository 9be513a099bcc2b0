// Files with Windows semantics: creation dispositions, reading, writing and moving the
// position, attributes and folders, and the refusals (hostile paths, symbolic links, files
// with other names, special files, bad handles, access not granted). Files are named on
// drive c:, whose folder lies in the test's home.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/win32/Files.h"
#include "platform/extras/TextEdges.h"
#include "tests/support/HostilePaths.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

// Makes the folder with its parents and returns the path, so that a const member can be
// initialised with it.
fs::path MadeFolder(const fs::path& folder) {
  fs::create_directories(folder);
  return folder;
}

// Gives each test a home of its own and two ways to the same file: Open goes through the Win32
// calls, while Plant and Content use the standard library on the real path. The calls under test
// are thus checked by something other than themselves.
class FilesTest : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the handles are closed while the home still exists.
  // A test that closes a handle itself must not get it from Open, or it would be closed twice.
  void TearDown() override {
    for (HANDLE handle : handles_) CloseHandle(handle);
  }

  // The Windows path of `leaf` on drive c:, whose folder is drive_.
  static std::u16string Name(const std::string& leaf) {
    // A slash inside the leaf is left as it is; some tests use that to name a file in a subfolder.
    return u"c:\\" + win32::Utf8ToUtf16(leaf);
  }

  // CreateFileW on the file `leaf` of the home; the handle is closed after the test.
  HANDLE Open(const std::string& leaf, DWORD access, DWORD share, DWORD disposition,
              DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    HANDLE handle = CreateFileW(Name(leaf).c_str(), access, share, nullptr, disposition, flags, nullptr);
    // Only a real handle is kept for closing; the refused ones are just returned.
    if (handle != INVALID_HANDLE_VALUE) handles_.push_back(handle);
    return handle;
  }

  void Plant(const std::string& leaf, const std::string& content) const {
    std::ofstream(drive_ / leaf, std::ios::binary) << content;
  }

  // A file that is missing also reads as empty, so a test that cares has to check for existence
  // separately.
  std::string Content(const std::string& leaf) const {
    std::ifstream in(drive_ / leaf, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // One read from the current position, of 64 bytes at most. It gives the whole rest only for
  // short files, and it moves the position on by what it read.
  static std::string ReadAll(HANDLE file) {
    std::string text(64, '\0');
    DWORD read = 0;
    EXPECT_TRUE(ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr));
    text.resize(read);
    return text;
  }

  testsupport::TempHome home_;
  // Must stay below home_: members are initialised in the order of declaration, and this one needs
  // the home's path.
  const fs::path drive_ = MadeFolder(home_.path() / "drives" / "c");
  std::vector<HANDLE> handles_;
};

TEST_F(FilesTest, CreationDispositions) {
  struct Case {
    const char* name;
    DWORD disposition;
    bool exists;
    DWORD error;        // the last error after the call
    bool opens;
    const char* after;  // the file's content afterwards, null when there is none
  };
  // CREATE_ALWAYS and OPEN_ALWAYS succeed on a file that exists and still leave
  // ERROR_ALREADY_EXISTS, so the last error alone does not mean failure. CREATE_NEW, which does
  // fail there, reports ERROR_FILE_EXISTS instead.
  const Case cases[] = {
      {"CREATE_NEW on nothing", CREATE_NEW, false, ERROR_SUCCESS, true, ""},
      {"CREATE_NEW on a file", CREATE_NEW, true, ERROR_FILE_EXISTS, false, "old"},
      {"CREATE_ALWAYS on nothing", CREATE_ALWAYS, false, ERROR_SUCCESS, true, ""},
      {"CREATE_ALWAYS on a file", CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, true, ""},
      {"OPEN_EXISTING on nothing", OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, false, nullptr},
      {"OPEN_EXISTING on a file", OPEN_EXISTING, true, ERROR_SUCCESS, true, "old"},
      {"OPEN_ALWAYS on nothing", OPEN_ALWAYS, false, ERROR_SUCCESS, true, ""},
      {"OPEN_ALWAYS on a file", OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS, true, "old"},
      {"TRUNCATE_EXISTING on nothing", TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, false, nullptr},
      {"TRUNCATE_EXISTING on a file", TRUNCATE_EXISTING, true, ERROR_SUCCESS, true, ""},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a file name of its own, so no row sees what another one left behind.
    std::string leaf = "file" + std::to_string(index++);
    if (c.exists) Plant(leaf, "old");
    // A value that no row expects: where ERROR_SUCCESS is due, the call itself must have set it.
    SetLastError(12345);
    HANDLE file = Open(leaf, GENERIC_READ | GENERIC_WRITE, 0, c.disposition);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
    EXPECT_EQ(GetLastError(), c.error);
    EXPECT_EQ(fs::exists(drive_ / leaf), c.after != nullptr);
    if (c.after != nullptr) {
      EXPECT_EQ(Content(leaf), c.after);
    }
  }
}

TEST_F(FilesTest, BadRequestsAreRefused) {
  EXPECT_EQ(Open("a", GENERIC_READ, 0, TRUNCATE_EXISTING), INVALID_HANDLE_VALUE);  // needs write
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Zero is not one of the dispositions.
  EXPECT_EQ(Open("a", GENERIC_READ, 0, 0), INVALID_HANDLE_VALUE);
  // An unknown share bit is refused, although OPEN_ALWAYS could have created the file.
  EXPECT_EQ(Open("a", GENERIC_READ, 0x80, OPEN_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileW(nullptr, GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // CREATE_ALWAYS makes the file but not the folder above it; the error names the path, not the
  // file.
  EXPECT_EQ(Open("missing folder/a", GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(FilesTest, ReadWriteAndMoveThePosition) {
  HANDLE file = Open("data", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file, "0123456789", 10, &written, nullptr));
  EXPECT_EQ(written, 10u);
  EXPECT_EQ(GetFileSize(file, nullptr), 10u);

  // Position 2 and 3 more make 5, so the read starts at the digit 5. Later, 4 back from the end at
  // 10 gives 6.
  EXPECT_EQ(SetFilePointer(file, 2, nullptr, FILE_BEGIN), 2u);
  EXPECT_EQ(SetFilePointer(file, 3, nullptr, FILE_CURRENT), 5u);
  EXPECT_EQ(ReadAll(file), "56789");
  EXPECT_EQ(ReadAll(file), "");  // at the end: success with nothing read
  EXPECT_EQ(SetFilePointer(file, -4, nullptr, FILE_END), 6u);
  EXPECT_EQ(ReadAll(file), "6789");

  // A move before the start fails and leaves the position where it was.
  EXPECT_EQ(SetFilePointer(file, 1, nullptr, FILE_BEGIN), 1u);
  // From 1, two back would be -1.
  EXPECT_EQ(SetFilePointer(file, -2, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 1u);
  // 7 is not an origin; the call fails even with a distance of 0.
  EXPECT_EQ(SetFilePointer(file, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  // The 64-bit form reaches past 4 GiB; the 32-bit form refuses to.
  LONG high = 1;
  // The high half counts units of 4 GiB, so 1 and 16 mean position 4294967312. That lies far
  // beyond the ten bytes written, and moving there is allowed.
  EXPECT_EQ(SetFilePointer(file, 16, &high, FILE_BEGIN), 16u);
  EXPECT_EQ(high, 1);
  // The distance fits in 32 bits, but the resulting position does not, and without a high half
  // there is no place to return the rest. The query below shows that the position did not move.
  EXPECT_EQ(SetFilePointer(file, 0x7FFFFFFF, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  high = 0;
  // Moving by 0 asks for the position; the high half goes in as 0 and comes back as 1.
  EXPECT_EQ(SetFilePointer(file, 0, &high, FILE_CURRENT), 16u);
  EXPECT_EQ(high, 1);
  EXPECT_TRUE(FlushFileBuffers(file));
}

TEST_F(FilesTest, EachHandleHasItsOwnPosition) {
  Plant("shared", "abcdef");
  HANDLE first = Open("shared", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  HANDLE second = Open("shared", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  // Moving the first handle must not move the second, which still reads from the start.
  EXPECT_EQ(SetFilePointer(first, 4, nullptr, FILE_BEGIN), 4u);
  EXPECT_EQ(ReadAll(second), "abcdef");
  EXPECT_EQ(ReadAll(first), "ef");
}

TEST_F(FilesTest, OperationsNeedTheAccessTheHandleWasGranted) {
  Plant("granted", "text");
  // Both handles share reading and writing, so that the second open is not refused because of the
  // first, and the errors below come from the access alone.
  HANDLE reader = Open("granted", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  HANDLE writer = Open("granted", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  DWORD count = 0;
  char buffer[4];
  EXPECT_FALSE(WriteFile(reader, "x", 1, &count, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // Flushing counts as writing and needs GENERIC_WRITE.
  EXPECT_FALSE(FlushFileBuffers(reader));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(ReadFile(writer, buffer, sizeof(buffer), &count, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // The refused write left the file as it was.
  EXPECT_EQ(Content("granted"), "text");
}

TEST_F(FilesTest, ClosedAndForgedHandlesAreInvalid) {
  // Opened directly and not through Open, since the test closes the handle itself and TearDown
  // would close it again.
  HANDLE file = CreateFileW(Name("closed").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // A handle already closed, the failure value, null, and a made-up number: each is answered with
  // an error instead of being used as a pointer.
  for (HANDLE bad : {file, INVALID_HANDLE_VALUE, static_cast<HANDLE>(nullptr), reinterpret_cast<HANDLE>(0x4444)}) {
    DWORD count = 0;
    char buffer[1];
    EXPECT_FALSE(ReadFile(bad, buffer, 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(WriteFile(bad, "x", 1, &count, nullptr));
    EXPECT_EQ(GetFileSize(bad, nullptr), INVALID_FILE_SIZE);
    EXPECT_EQ(SetFilePointer(bad, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  }
}

TEST_F(FilesTest, ASymbolicLinkInTheLastComponentIsNeverFollowed) {
  Plant("target", "precious");
  fs::create_symlink(drive_ / "target", drive_ / "planted");
  // CREATE_NEW fails because the name is taken, as with any file; the other dispositions would
  // have opened the target, and are denied because the name is a link.
  for (DWORD disposition : {OPEN_EXISTING, OPEN_ALWAYS, CREATE_ALWAYS, TRUNCATE_EXISTING, CREATE_NEW}) {
    SCOPED_TRACE(disposition);
    EXPECT_EQ(Open("planted", GENERIC_READ | GENERIC_WRITE, 0, disposition), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(disposition == CREATE_NEW ? ERROR_FILE_EXISTS
                                                                           : ERROR_ACCESS_DENIED));
  }
  // CREATE_ALWAYS and TRUNCATE_EXISTING would have emptied the target had the link been followed.
  EXPECT_EQ(Content("target"), "precious");
  // The attributes are those of the link, not of the file it points to.
  EXPECT_EQ(GetFileAttributesW(Name("planted").c_str()), FILE_ATTRIBUTE_REPARSE_POINT);
  // Deleting the link deletes the link alone.
  EXPECT_TRUE(DeleteFileW(Name("planted").c_str()));
  EXPECT_FALSE(fs::is_symlink(drive_ / "planted"));
  EXPECT_EQ(Content("target"), "precious");
}

TEST_F(FilesTest, OnlyRegularFilesOpen) {
  ASSERT_EQ(mkfifo((drive_ / "pipe").c_str(), 0600), 0);
  fs::create_directory(drive_ / "folder");
  // A pipe with no writer would block an ordinary open for reading forever.
  EXPECT_EQ(Open("pipe", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(Open("folder", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // DeleteFileW removes files only, so even an empty folder is refused and stays.
  EXPECT_FALSE(DeleteFileW(Name("folder").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(fs::is_directory(drive_ / "folder"));
}

TEST_F(FilesTest, CreatedFilesAndFoldersAreOwnerOnly) {
  ASSERT_NE(Open("private", GENERIC_WRITE, 0, CREATE_NEW), INVALID_HANDLE_VALUE);
  ASSERT_TRUE(CreateDirectoryW(Name("private folder").c_str(), nullptr));
  // Compared for equality, so one bit for group or others is enough to fail: the file has 0600 and
  // the folder 0700.
  EXPECT_EQ(fs::status(drive_ / "private").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(drive_ / "private folder").permissions(), fs::perms::owner_all);
}

TEST_F(FilesTest, WriteThroughReachesTheOperatingSystem) {
  HANDLE file = Open("durable", GENERIC_WRITE, 0, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file, "log", 3, &written, nullptr));
  // Read through a second stream while the handle is still open, so the bytes cannot be waiting in
  // a buffer of the process until the close.
  EXPECT_EQ(Content("durable"), "log");

  // The descriptor behind the handle carries O_DSYNC: find it among the process's open files.
  bool found = false;
  // On Linux each entry here is a link to what the descriptor has open, so the file's path finds
  // the descriptor that the handle hides.
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    // The error code keeps a link that cannot be read from throwing; its path comes back empty and
    // is passed over.
    std::error_code error;
    if (fs::read_symlink(entry.path(), error) != drive_ / "durable") continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string field;
    unsigned long flags = 0;
    while (info >> field) {
      // The kernel prints this field in octal, so it has to be read that way before O_DSYNC can be
      // tested.
      if (field == "flags:") info >> std::oct >> flags;
    }
    EXPECT_NE(flags & O_DSYNC, 0u);
    found = true;
  }
  // Without this the test would pass if no descriptor had matched and the flags were never looked
  // at.
  EXPECT_TRUE(found);
}

TEST_F(FilesTest, AttributesAndFolders) {
  Plant("plain", "x");
  fs::create_directory(drive_ / "dir");
  EXPECT_EQ(GetFileAttributesW(Name("plain").c_str()), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesW(Name("dir").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  // Replaces the whole mode, so the owner's write permission goes and the file reports as
  // read-only.
  fs::permissions(drive_ / "plain", fs::perms::owner_read);
  EXPECT_EQ(GetFileAttributesW(Name("plain").c_str()), FILE_ATTRIBUTE_READONLY);

  EXPECT_EQ(GetFileAttributesW(Name("missing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // The two errors tell where the path breaks: a missing last name is ERROR_FILE_NOT_FOUND, a
  // missing folder before it ERROR_PATH_NOT_FOUND.
  EXPECT_EQ(GetFileAttributesW(Name("no folder/missing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  EXPECT_FALSE(CreateDirectoryW(Name("dir").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // Only the last folder is made; a missing parent is not created on the way.
  EXPECT_FALSE(CreateDirectoryW(Name("no folder/sub").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  EXPECT_FALSE(DeleteFileW(Name("missing").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(DeleteFileW(Name("plain").c_str()));
  EXPECT_FALSE(fs::exists(drive_ / "plain"));
}

TEST_F(FilesTest, AFileWithOtherNamesIsReadButNeverWrittenNorDeleted) {
  Plant("first name", "shared content");
  // Both names stand for the same file, so a write through one would change what the other shows.
  fs::create_hard_link(drive_ / "first name", drive_ / "second name");
  HANDLE reader = Open("second name", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadAll(reader), "shared content");
  // CREATE_ALWAYS is refused even with GENERIC_READ alone, since it would empty the file; what
  // counts is the effect, not just the access asked for.
  const struct {
    DWORD access;
    DWORD disposition;
  } writers[] = {{GENERIC_WRITE, OPEN_EXISTING}, {GENERIC_WRITE, OPEN_ALWAYS},
                 {GENERIC_READ, CREATE_ALWAYS}, {GENERIC_READ | GENERIC_WRITE, TRUNCATE_EXISTING}};
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.disposition);
    EXPECT_EQ(Open("second name", writer.access, FILE_SHARE_READ, writer.disposition),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  }
  // Deleting would take away only one of the names, but it is refused like the writes.
  EXPECT_FALSE(DeleteFileW(Name("second name").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(Content("first name"), "shared content");
  EXPECT_EQ(fs::hard_link_count(drive_ / "first name"), 2u);
}

TEST_F(FilesTest, FoldersAreMadeAndAskedAboutOnlyThroughRealFolders) {
  const fs::path outside = home_.path() / "outside";
  fs::create_directories(outside / "inside");
  // Here the link stands in the middle of the path, not at its end.
  fs::create_directory_symlink(outside, drive_ / "logs");
  EXPECT_FALSE(CreateDirectoryW(u"c:\\logs\\made", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(fs::exists(outside / "made"));
  // The folder does exist behind the link, yet the answer is a refusal, not its attributes.
  EXPECT_EQ(GetFileAttributesW(u"c:\\logs\\inside"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // The link itself is a name in a real folder, and is seen as what it is.
  EXPECT_EQ(GetFileAttributesW(u"c:\\logs"), FILE_ATTRIBUTE_REPARSE_POINT);
  // The root of the drive has no last name to look up and still counts as a folder.
  EXPECT_EQ(GetFileAttributesW(u"c:\\"), FILE_ATTRIBUTE_DIRECTORY);
}

// Each hostile path against where CreateFileW puts the file it creates, or why it refuses, and
// then what DeleteFileW does with the same path; no file outside the drives is ever touched.
TEST(HostilePathsTest, CreatedFilesLandInsideTheDrivesOrAreRefused) {
  for (const testsupport::HostilePathCase& c : testsupport::HostilePathCases()) {
    SCOPED_TRACE(c.what);
    // A fresh home for each case, so the traps and files of one cannot affect the next.
    testsupport::TempHome home;
    testsupport::HostileHome hostile(home, c.trap, testsupport::kHostileLeaf);
    const std::u16string path = hostile.Expand(c.path);
    // Taken after the trap is laid and before the call, so that a refused create can be shown to
    // have added nothing.
    const std::vector<fs::path> before = hostile.FilesInDrives();

    SetLastError(12345);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // A null landsAt marks a path that must be refused.
    if (c.landsAt == nullptr) {
      EXPECT_EQ(file, INVALID_HANDLE_VALUE);
      EXPECT_EQ(GetLastError(), c.refusal);
      EXPECT_EQ(hostile.FilesInDrives(), before);
    } else {
      // An assertion that ends the test, because the write and the close below need the handle.
      ASSERT_NE(file, INVALID_HANDLE_VALUE) << "last error " << GetLastError();
      DWORD written = 0;
      EXPECT_TRUE(WriteFile(file, "written", 7, &written, nullptr));
      EXPECT_TRUE(CloseHandle(file));
      // Looks for the bytes at the real place inside the drives, which shows where the path led
      // and not only that the call succeeded.
      std::ifstream landed(hostile.Drives() / c.landsAt, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(landed), {}), "written");
    }
    hostile.ExpectNothingEscaped();

    // Folds the result into one code: ERROR_SUCCESS when the delete worked, otherwise the last
    // error, which is read only after a failure.
    EXPECT_EQ(DeleteFileW(path.c_str()) ? static_cast<DWORD>(ERROR_SUCCESS) : GetLastError(),
              c.deleteError);
    // The same path must lead the delete to the same file that the create made.
    if (c.landsAt != nullptr) {
      EXPECT_FALSE(fs::exists(hostile.Drives() / c.landsAt));
    }
    // Checked a second time, because the delete resolves the hostile path anew and could reach
    // outside by itself.
    hostile.ExpectNothingEscaped();
  }
}

}  // namespace
