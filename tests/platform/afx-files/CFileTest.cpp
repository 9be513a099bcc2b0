// CFile over the file functions: the mode flags become the right access, share mode and
// disposition, and reading, writing, seeking, closing and removing work through the object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/afx/CFile.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

// Plant and Content reach the file through standard streams, not through CFile, so a fault in the
// class under test can't hide itself. File() and name_ must keep naming the same file, one as a
// host path and one in drive form.
class CFileTest : public testing::Test {
 protected:
  // The file c:\trace.txt, in the folder of drive c: below the home.
  std::filesystem::path File() const { return home_.path() / "drives" / "c" / "trace.txt"; }

  void Plant(const std::string& content) const {
    // The drive folder may not exist yet, and the stream would not create it.
    fs::create_directories(File().parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before a test opens the file.
    std::ofstream(File()) << content;
  }

  // A missing file also reads as "", so absence has to be checked with fs::exists.
  std::string Content() const {
    std::ifstream in(File(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testsupport::TempHome home_;
  const std::u16string name_ = u"c:\\trace.txt";
};

TEST_F(CFileTest, CreateEmptiesAndNoTruncateKeeps) {
  Plant("old content");
  {
    // The block closes the file before its content is read and before the next open.
    CFile file;
    ASSERT_TRUE(file.Open(name_.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::modeNoTruncate));
    // The 11 bytes of "old content" survive although modeCreate is set.
    EXPECT_EQ(file.GetLength(), 11u);
  }
  EXPECT_EQ(Content(), "old content");
  {
    CFile file;
    ASSERT_TRUE(file.Open(name_.c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0u);
  }
  EXPECT_EQ(Content(), "");
}

TEST_F(CFileTest, OpeningWithoutCreateNeedsTheFile) {
  CFile file;
  EXPECT_FALSE(file.Open(name_.c_str(), CFile::modeRead));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // A failed open leaves the object closed, and the next check shows that it created no file.
  EXPECT_EQ(file.m_hFile, CFile::hFileNull);
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(CFileTest, ShareFlagsDecideWhatOtherOpensMay) {
  struct Case {
    const char* what;
    UINT first;
    UINT second;
    bool secondOpens;
  };
  // Apart from the flags under test, the second open denies nothing, so the outcome rests on the
  // first open's share mode and the second's access. The compatibility row reads on both sides, so
  // only the share mode can cause the refusal.
  const Case cases[] = {
      {"deny write lets others read", CFile::modeWrite | CFile::shareDenyWrite,
       CFile::modeRead | CFile::shareDenyNone, true},
      {"deny write keeps writers out", CFile::modeWrite | CFile::shareDenyWrite,
       CFile::modeWrite | CFile::shareDenyNone, false},
      {"exclusive keeps readers out", CFile::modeReadWrite | CFile::shareExclusive,
       CFile::modeRead | CFile::shareDenyNone, false},
      {"compatibility mode is exclusive", CFile::modeRead | CFile::shareCompat,
       CFile::modeRead | CFile::shareDenyNone, false},
      {"deny read keeps readers out", CFile::modeWrite | CFile::shareDenyRead,
       CFile::modeRead | CFile::shareDenyNone, false},
      {"deny read lets writers in", CFile::modeWrite | CFile::shareDenyRead,
       CFile::modeWrite | CFile::shareDenyNone, true},
      {"deny none lets everyone in", CFile::modeReadWrite | CFile::shareDenyNone,
       CFile::modeReadWrite | CFile::shareDenyNone, true},
  };
  // No case has modeCreate, so the file must exist beforehand.
  Plant("x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both objects end with each pass, so no share mode carries over into the next case.
    CFile first;
    ASSERT_TRUE(first.Open(name_.c_str(), c.first));
    CFile second;
    EXPECT_EQ(second.Open(name_.c_str(), c.second) != FALSE, c.secondOpens);
    if (!c.secondOpens) {
      // Checks that the refusal came from sharing and not from, say, a missing file.
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
  }
}

TEST_F(CFileTest, InvalidFlagsAndASecondOpenAreRefused) {
  CFile file;
  EXPECT_FALSE(file.Open(name_.c_str(), CFile::modeCreate | 0x3));            // no such access
  EXPECT_FALSE(file.Open(name_.c_str(), CFile::modeCreate | 0x50));           // no such share
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  ASSERT_TRUE(file.Open(name_.c_str(), CFile::modeCreate | CFile::modeWrite));
  // Kept to show that the refused second open neither closes nor replaces the handle.
  HANDLE first = file.m_hFile;
  EXPECT_FALSE(file.Open(name_.c_str(), CFile::modeRead));
  EXPECT_EQ(file.m_hFile, first);  // the open file is kept
}

TEST_F(CFileTest, ReadWriteSeekAndLength) {
  CFile file;
  ASSERT_TRUE(file.Open(name_.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::osWriteThrough));
  EXPECT_TRUE(file.Write("Trace started", 13));
  EXPECT_EQ(file.GetLength(), 13u);
  EXPECT_EQ(file.GetPosition(), 13u);
  file.SeekToBegin();
  char buffer[32] = {};
  EXPECT_EQ(file.Read(buffer, 5), 5u);
  EXPECT_EQ(std::string(buffer, 5), "Trace");
  // Counted back from the end: 13 - 7 = 6, the offset of "started". The next read asks for 32
  // bytes and gets the 7 that remain.
  EXPECT_EQ(file.Seek(-7, CFile::end), 6u);
  EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 7u);
  EXPECT_EQ(std::string(buffer, 7), "started");
  // At the end of the file a read returns 0 bytes.
  EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u);
  // A target before the start is refused and the position stays at 13.
  EXPECT_EQ(file.Seek(-1, CFile::begin), CFile::kFailedPosition);
  EXPECT_EQ(file.GetPosition(), 13u);
  // The offset 21474836480 doesn't fit in 32 bits, so both halves of the position must be carried.
  // Seeking past the end doesn't lengthen the file, hence 13 again from SeekToEnd.
  EXPECT_EQ(file.Seek(LONGLONG{5} << 32, CFile::begin), ULONGLONG{5} << 32);
  EXPECT_EQ(file.SeekToEnd(), 13u);
  EXPECT_TRUE(file.Flush());
}

TEST_F(CFileTest, ReadingAWriteOnlyFileFails) {
  CFile file;
  ASSERT_TRUE(file.Open(name_.c_str(), CFile::modeCreate | CFile::modeWrite));
  char buffer[4];
  EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u);
  // A count of 0 alone looks like the end of the file; the error code tells the two apart.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(CFileTest, CloseAndDestructionReleaseTheFile) {
  {
    CFile file;
    ASSERT_TRUE(file.Open(name_.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
  }
  CFile reopened;
  // This exclusive open would be refused if the destructor above had left the handle open.
  ASSERT_TRUE(reopened.Open(name_.c_str(), CFile::modeWrite | CFile::shareExclusive));
  reopened.Close();
  EXPECT_EQ(reopened.m_hFile, CFile::hFileNull);
  reopened.Close();  // closing a closed file does nothing
  // On a closed file Flush succeeds with nothing to do, while Write fails for want of a handle.
  EXPECT_TRUE(reopened.Flush());
  EXPECT_FALSE(reopened.Write("x", 1));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

  EXPECT_TRUE(CFile::Remove(name_.c_str()));
  EXPECT_FALSE(fs::exists(File()));
  // The file is already gone, so a second removal reports failure.
  EXPECT_FALSE(CFile::Remove(name_.c_str()));
}

TEST_F(CFileTest, CarriesItsRunTimeClass) {
  CFile file;
  EXPECT_TRUE(file.IsKindOf(RUNTIME_CLASS(CFile)));
  // The base class matches too, so the check follows the inheritance chain and not just the exact
  // class.
  EXPECT_TRUE(file.IsKindOf(RUNTIME_CLASS(CObject)));
}

}  // namespace
