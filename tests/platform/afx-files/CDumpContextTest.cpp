// CDumpContext: what it is given reaches its file at once as UTF-8 text, numbers in decimal and
// pointers in hexadecimal; without a file it goes nowhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/afx/CDumpContext.h"
#include "platform/afx/CFile.h"
#include "tests/support/TempHome.h"

namespace {

class CDumpContextTest : public testing::Test {
 protected:
  // The file c:\trace.txt, in the folder of drive c: below the home.
  std::filesystem::path File() const { return home_.path() / "drives" / "c" / "trace.txt"; }

  // What another reader of the file sees right now.
  std::string Content() const {
    std::ifstream in(File(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testsupport::TempHome home_;
  const std::u16string name_ = u"c:\\trace.txt";
};

TEST_F(CDumpContextTest, WritesUtf8TextAndNumbersToItsFile) {
  CFile file;
  ASSERT_TRUE(file.Open(name_.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite));
  CDumpContext dump(&file);
  dump << _T("Trace started at: ") << "narrow " << _T("caf\u00E9 \U0001F600") << _T("\n");
  EXPECT_EQ(Content(), "Trace started at: narrow caf\xC3\xA9 \xF0\x9F\x98\x80\n");  // no Flush needed

  dump << -42 << " " << 42u << " " << DWORD{4294967295u} << " " << -7L << " " << 9UL << " "
       << (LONGLONG{1} << 40) << " " << ULONGLONG{18446744073709551615ull};
  dump << " " << reinterpret_cast<const void*>(std::uintptr_t{0x1f2e}) << " "
       << static_cast<const void*>(nullptr) << " " << static_cast<LPCWSTR>(nullptr) << " "
       << static_cast<LPCSTR>(nullptr);
  dump.Flush();
  EXPECT_EQ(Content(),
            "Trace started at: narrow caf\xC3\xA9 \xF0\x9F\x98\x80\n"
            "-42 42 4294967295 -7 9 1099511627776 18446744073709551615 0x1f2e 0x0 (null) (null)");
}

TEST_F(CDumpContextTest, WithoutAFileTheOutputGoesNowhere) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  CDumpContext dump;
  CDumpContext& chained = dump << _T("discarded ") << "text " << 1 << static_cast<const void*>(&dump);
  dump.Flush();
  EXPECT_EQ(&chained, &dump);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(std::filesystem::is_empty(home_.path()));
}

}  // namespace
