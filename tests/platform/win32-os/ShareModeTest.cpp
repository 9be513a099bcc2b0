// Share modes: an open fails with ERROR_SHARING_VIOLATION when it would do what an earlier open
// denies or deny what an earlier open does, whether the earlier open is in this process or in
// another one; the denial ends with the handle or with its process; deletion needs every open
// to share it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win32/Files.h"
#include "tests/platform/win32-os/ChildProcess.h"
#include "tests/support/TempHome.h"

namespace {

// Opens one file twice with chosen access and share modes and checks whether the second open is
// refused, both within one process and across processes. The fixture makes a real file below drive
// c: of a temporary home, and a table of access and share pairs drives the two general tests. The
// other tests cover opens that truncate, a holder that exits with its handle open, the message
// log's open, and deletion. Handles are closed by hand, so the order of opens and closes decides
// what each check sees.
constexpr DWORD R = GENERIC_READ;
constexpr DWORD W = GENERIC_WRITE;
constexpr DWORD RW = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kShareNone = 0;
constexpr DWORD kShareR = FILE_SHARE_READ;
constexpr DWORD kShareW = FILE_SHARE_WRITE;
constexpr DWORD kShareRW = FILE_SHARE_READ | FILE_SHARE_WRITE;

class ShareModeTest : public testing::Test {
 protected:
  // The file must exist before a test body runs, because Open defaults to OPEN_EXISTING. The
  // temporary stream closes at the end of its statement, leaving 16 bytes on disk.
  ShareModeTest() {
    std::filesystem::create_directories(home_.path() / "drives" / "c");
    std::ofstream(File()) << "existing content";
  }

  std::filesystem::path File() const { return home_.path() / "drives" / "c" / "shared.log"; }

  HANDLE Open(DWORD access, DWORD share, DWORD disposition = OPEN_EXISTING) const {
    return CreateFileW(name_.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  testsupport::TempHome home_;
  // The Windows spelling of the file that File() names on the host; the two must stay in step,
  // since the tests open through one and inspect through the other.
  const std::u16string name_ = u"c:\\shared.log";
};

struct Pair {
  const char* what;
  DWORD firstAccess, firstShare;
  DWORD secondAccess, secondShare;
  // A false value means more than a failed open: the tests also demand ERROR_SHARING_VIOLATION as
  // the reason.
  bool secondOpens;
};

// Both directions must hold. A writer sharing reading (W, kShareR) admits a reader that shares
// writing, since each share covers the other's access. The same reader with kShareR is refused:
// its reading is allowed, but it would deny the writing already going on. Access 0 neither reads
// nor writes, so even kShareNone does not conflict with it.
const Pair kPairs[] = {
    {"readers sharing reading", R, kShareR, R, kShareR, true},
    {"reader then writer it does not allow", R, kShareR, W, kShareRW, false},
    {"reader sharing everything then writer", R, kShareRW, W, kShareRW, true},
    {"exclusive writer then reader", W, kShareNone, R, kShareRW, false},
    {"writer sharing reading then reader sharing writing", W, kShareR, R, kShareW, true},
    {"writer sharing reading then reader denying writing", W, kShareR, R, kShareR, false},
    {"reader then reader denying reading", R, kShareRW, R, kShareNone, false},
    {"reader then writer denying reading", R, kShareRW, W, kShareW, false},
    {"writers sharing writing", W, kShareW, W, kShareW, true},
    {"both ways sharing everything", RW, kShareRW, RW, kShareRW, true},
    {"exclusive reader then an open without data access", R, kShareNone, 0, kShareNone, true},
    {"an open without data access then an exclusive writer", 0, kShareNone, W, kShareNone, true},
};

TEST_F(ShareModeTest, TwoHandlesInOneProcess) {
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(pair.what);
    HANDLE first = Open(pair.firstAccess, pair.firstShare);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    HANDLE second = Open(pair.secondAccess, pair.secondShare);
    EXPECT_EQ(second != INVALID_HANDLE_VALUE, pair.secondOpens);
    if (second == INVALID_HANDLE_VALUE) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    } else {
      // Closed before the later open, which repeats the same modes and could clash with it: a
      // reader sharing only writing would refuse a second such reader.
      CloseHandle(second);
    }
    CloseHandle(first);
    // Once the first handle is closed, nothing stands in the way any more.
    HANDLE later = Open(pair.secondAccess, pair.secondShare);
    EXPECT_NE(later, INVALID_HANDLE_VALUE);
    CloseHandle(later);
  }
}

TEST_F(ShareModeTest, TwoProcesses) {
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(pair.what);
    HANDLE first = Open(pair.firstAccess, pair.firstShare);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    // The first handle stays open in the parent while the child tries. The child reports 0 for
    // opened, 1 for a sharing violation and 2 for another error, so a wrong failure cannot pass as
    // the expected refusal.
    int result = testsupport::RunInChild([&] {
      HANDLE second = Open(pair.secondAccess, pair.secondShare);
      if (second != INVALID_HANDLE_VALUE) return 0;
      return GetLastError() == ERROR_SHARING_VIOLATION ? 1 : 2;
    });
    EXPECT_EQ(result, pair.secondOpens ? 0 : 1);
    CloseHandle(first);
  }
}

TEST_F(ShareModeTest, AnOpenThatWouldEmptyTheFileCountsAsAWriter) {
  // The second open asks only for reading and shares both modes, so its plain access would be
  // compatible; CREATE_ALWAYS is what brings the conflict.
  HANDLE reader = Open(R, kShareR);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  // A reader that shares only reading keeps the file's content from being thrown away.
  EXPECT_EQ(Open(R, kShareRW, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  CloseHandle(reader);
  // 16 is the length of "existing content", so the refused open did not truncate the file before
  // failing.
  EXPECT_EQ(std::filesystem::file_size(File()), 16u);
}

TEST_F(ShareModeTest, TheDenialEndsWithTheProcessThatHeldIt) {
  // The two processes take turns: the child opens and signals, the parent checks the refusal and
  // signals back, and the child then exits with the handle still open.
  testsupport::ChildProcess holder([&](testsupport::ChildProcess& self) {
    HANDLE exclusive = Open(W, kShareNone);
    if (exclusive == INVALID_HANDLE_VALUE) return 1;
    self.Signal();
    self.WaitForOther();
    return 0;  // ends without closing the handle
  });
  ASSERT_TRUE(holder.WaitForOther());
  // This open shares reading and writing, so the refusal comes from the holder's share mode of 0.
  EXPECT_EQ(Open(R, kShareRW), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  holder.Signal();
  // Waiting for the exit comes before the next open; otherwise that open would race with the end
  // of the child and could still be refused.
  ASSERT_EQ(holder.Wait(), 0);
  HANDLE after = Open(R, kShareRW);
  EXPECT_NE(after, INVALID_HANDLE_VALUE);
  CloseHandle(after);
}

TEST_F(ShareModeTest, TheMessageLogIsWrittenByOneWriterAtATime) {
  // The message log's own open: for writing, no sharing, created when missing, written through.
  auto openLog = [&] {
    return CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
  };
  HANDLE writer = openLog();
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  int result = testsupport::RunInChild([&] { return openLog() == INVALID_HANDLE_VALUE ? 0 : 1; });
  EXPECT_EQ(result, 0);
  CloseHandle(writer);
  // The results are swapped compared with the first child, so 0 is the expected answer both times:
  // first for a refusal, now for a successful open.
  result = testsupport::RunInChild([&] { return openLog() == INVALID_HANDLE_VALUE ? 1 : 0; });
  EXPECT_EQ(result, 0);
}

TEST_F(ShareModeTest, DeletionNeedsEveryOpenToShareIt) {
  // Sharing reading and writing does not include FILE_SHARE_DELETE, so this handle blocks deletion
  // from its own process and from the child.
  HANDLE keeper = Open(R, kShareRW);
  ASSERT_NE(keeper, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(DeleteFileW(name_.c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  int childResult = testsupport::RunInChild([&] { return DeleteFileW(name_.c_str()) ? 1 : 0; });
  EXPECT_EQ(childResult, 0);
  // Left open, this handle would go on refusing the deletion below, even though the next one
  // shares it.
  CloseHandle(keeper);

  HANDLE sharing = Open(R, kShareRW | FILE_SHARE_DELETE);
  ASSERT_NE(sharing, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(DeleteFileW(name_.c_str()));
  // The name is gone at once, while the sharing handle is still open.
  EXPECT_FALSE(std::filesystem::exists(File()));
  CloseHandle(sharing);
}

}  // namespace
