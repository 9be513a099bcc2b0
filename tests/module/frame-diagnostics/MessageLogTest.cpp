// CMessageLogginHandler, white-box: a handler made in the test is the test program's current
// application, message boxes go to a headless presenter, and the log "c:\HKRUNNAV.LOG" lies
// in the drive folder of a fresh home per test. The log is read back as the bytes on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "module/frame/CMessageLogginHandler.h"
#include "platform/afx/CString.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/win32/Files.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/win32/Memory.h"
#include "platform/win32/MessageBox.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Modules.h"
#include "platform/extras/PresenterScope.h"
#include "platform/extras/TextEdges.h"
#include "tests/support/HostilePaths.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kSizeLimit = 10485760;
const std::string kReportStart(64, '*');

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// UTF-16 little-endian bytes as text (UTF-8), for comparing with what a report should say.
std::string DecodeLog(const std::string& bytes) {
  EXPECT_EQ(bytes.size() % 2, 0u) << "a log holds whole UTF-16 code units";
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
  return CString(units.c_str()).ToUtf8();
}

// The reports in a decoded log, each from its 64 asterisks to the next.
std::vector<std::string> SplitReports(const std::string& log) {
  std::vector<std::string> reports;
  for (std::size_t at = log.find(kReportStart); at != std::string::npos;) {
    std::size_t next = log.find(kReportStart, at + kReportStart.size());
    reports.push_back(log.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return reports;
}

// The text of the report's message section.
std::string MessageOf(const std::string& report) {
  const std::string opening = "\nMessage:\n";
  const std::string closing = "\n*****************************\nStack:";
  const std::size_t start = report.find(opening);
  const std::size_t end = report.find(closing);
  if (start == std::string::npos || end == std::string::npos || end < start) return "<no message>";
  return report.substr(start + opening.size(), end - start - opening.size());
}

// A byte count as a signed 32-bit figure: counts beyond 32 bits cannot be told and show as -1
// (all bits set), counts from 2^31 on wrap to negative numbers.
long long ExpectedFigure(std::uint64_t bytes) {
  if (bytes > 0xFFFFFFFFull) return -1;
  return bytes > 0x7FFFFFFFull ? static_cast<long long>(bytes) - 0x100000000ll
                               : static_cast<long long>(bytes);
}

class MessageLogTest : public testing::Test {
 protected:
  fs::path LogFile() const { return home_.path() / "drives" / "c" / "HKRUNNAV.LOG"; }

  std::vector<std::string> Reports() const {
    return SplitReports(DecodeLog(ReadBytes(LogFile())));
  }

  const std::vector<win32::MessageBoxRecord>& Boxes() const {
    return presenter_->MessageBoxes();
  }

  // A log file of `size` bytes, all zero (sparse).
  void PlantLog(std::uintmax_t size) {
    fs::create_directories(LogFile().parent_path());
    std::ofstream(LogFile(), std::ios::binary).close();
    fs::resize_file(LogFile(), size);
  }

  testsupport::TempHome home_;
  win32::PresenterScope<win32::HeadlessPresenter> presenter_;
  CMessageLogginHandler handler_;
};

TEST_F(MessageLogTest, AReportHoldsItsPiecesInOrderAsUtf16WithoutByteOrderMark) {
  handler_.WriteReport(u"Disk is full", MB_OK, 0);
  const std::string bytes = ReadBytes(LogFile());
  ASSERT_GE(bytes.size(), 2u) << "no log at " << LogFile();
  EXPECT_EQ(bytes.substr(0, 2), std::string("*\0", 2));

  const std::string log = DecodeLog(bytes);
  EXPECT_EQ(log.find('\r'), std::string::npos);
  const std::string stars = "\n\\*{29}\n";
  const std::regex report(
      "\\*{64}\nMessage Loggin handler:\n"
      "Local time is: [A-Z][a-z]{2} [A-Z][a-z]{2} \\d\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n" +
      stars + "Message:\nDisk is full" + stars + "Stack:\n" + stars +
      "Global Memory Status:\n"
      "Total Physical: (-?\\d+)\nAvail Physical: -?\\d+\n"
      "Total Pagefile: (-?\\d+)\nAvail Pagefile: -?\\d+\n"
      "Total Virtual : (-?\\d+)\nAvail Virtual : -?\\d+\n"
      "End of report.\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(log, match, report)) << log;

  MEMORYSTATUS memory{};
  memory.dwLength = sizeof(memory);
  GlobalMemoryStatus(&memory);
  EXPECT_EQ(std::stoll(match[1]), ExpectedFigure(memory.dwTotalPhys));
  EXPECT_EQ(std::stoll(match[2]), ExpectedFigure(memory.dwTotalPageFile));
  EXPECT_EQ(std::stoll(match[3]), ExpectedFigure(memory.dwTotalVirtual));
}

// The machine this runs on may have less memory than these figures, so they are fed to the
// report's figure formatting directly.
TEST(ReportedMemoryFigureTest, FiguresAbove2GiBArePrintedAsNegativeNumbers) {
  const std::uint64_t kCases[] = {0,           1,           0x7FFFFFFFull, 0x80000000ull,
                                  0xC0000000ull, 0xFFFFFFFFull, 0x100000000ull, 0x140000000ull,
                                  1ull << 47};
  for (std::uint64_t bytes : kCases) {
    SCOPED_TRACE(bytes);
    const int figure = CMessageLogginHandler::ReportedMemoryFigure(static_cast<SIZE_T>(bytes));
    EXPECT_EQ(figure, ExpectedFigure(bytes));
    EXPECT_EQ(figure < 0, bytes > 0x7FFFFFFFull);
  }
}

TEST_F(MessageLogTest, ReportsAccumulateInTheOneLogUnderTheHomesDriveC) {
  handler_.WriteReport(u"first", MB_OK, 0);
  handler_.WriteReport(u"second", MB_OK, 0);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(MessageOf(reports[0]), "first");
  EXPECT_EQ(MessageOf(reports[1]), "second");
  EXPECT_TRUE(reports[1].ends_with("End of report.\n"));
}

// The size limit: a log at the limit is appended to, one byte more and it starts afresh.
class LogSizeLimitTest : public MessageLogTest,
                         public testing::WithParamInterface<std::pair<std::uintmax_t, bool>> {};

TEST_P(LogSizeLimitTest, AppendsUpToTheLimitAndStartsAfreshAboveIt) {
  const auto [plantedSize, appended] = GetParam();
  PlantLog(plantedSize);
  handler_.WriteReport(u"past the limit?", MB_OK, 0);
  if (!appended) {
    ASSERT_LT(fs::file_size(LogFile()), kSizeLimit) << "the old log was kept";
  }
  const std::string bytes = ReadBytes(LogFile());
  const std::size_t reportAt = appended ? plantedSize : 0;
  ASSERT_GT(bytes.size(), reportAt);
  EXPECT_EQ(bytes.substr(reportAt, 2), std::string("*\0", 2));
  EXPECT_EQ(bytes.find_first_not_of('\0'), reportAt) << "the old bytes stay, all of them";
  const auto reports = SplitReports(DecodeLog(bytes.substr(reportAt)));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(MessageOf(reports[0]), "past the limit?");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LogSizeLimitTest,
                         testing::Values(std::pair<std::uintmax_t, bool>{kSizeLimit, true},
                                         std::pair<std::uintmax_t, bool>{kSizeLimit + 1, false},
                                         // the low 32 bits of this size are below the limit
                                         std::pair<std::uintmax_t, bool>{0x100000001ull, false}));

TEST_F(MessageLogTest, MessageTextIsWrittenUnchangedNeverReadAsAFormat) {
  const std::u16string texts[] = {u"100% sure: %s %d %n %% %1 %ls", u"%", u"",
                                  u"Zeile 1\nZeile 2 \u00e4\u20ac"};
  for (const auto& text : texts) handler_.WriteReport(text.c_str(), MB_OK, 0);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), std::size(texts));
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(MessageOf(reports[i]), CString(texts[i].c_str()).ToUtf8());
  }
}

TEST_F(MessageLogTest, AMessageLongerThanThePieceBufferIsCut) {
  handler_.WriteReport(std::u16string(3000, u'm').c_str(), MB_OK, 0);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(MessageOf(reports[0]), std::string(1023, 'm'));
  EXPECT_TRUE(reports[0].ends_with("End of report.\n"));
}

TEST_F(MessageLogTest, ShowMessageByAnUnknownIdentifierReportsAnEmptyMessageAndShowsTheBox) {
  EXPECT_EQ(handler_.ShowMessage(59999u), IDOK);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"");
  EXPECT_EQ(Boxes()[0].style, MB_OK);
  const auto reports = Reports();
  ASSERT_FALSE(reports.empty());
  for (const auto& report : reports) EXPECT_EQ(MessageOf(report), "");
}

TEST_F(MessageLogTest, ShowMessageByIdentifierReportsTheResourceStringAsItStands) {
  const std::u16string library =
      win32::Utf8ToUtf16(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + "HKRUMNSS.DLL");
  HMODULE resources = LoadLibraryW(library.c_str());
  ASSERT_NE(resources, nullptr) << win32::LastModuleErrorText();
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(resources);

  handler_.ShowMessage(28u);  // "File Share Properties - %1", insert and all

  AfxSetResourceHandle(previous);
  FreeLibrary(resources);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"File Share Properties - %1");
  const auto reports = Reports();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(MessageOf(reports[0]), "File Share Properties - %1");
}

// ShowMessage reports, then shows the box through the class library, which goes through the
// current application's DoMessageBox: with the handler current, that reports a second time.
TEST_F(MessageLogTest, ShowMessageReportsTwiceWhenTheHandlerIsTheCurrentApplication) {
  ASSERT_EQ(AfxGetApp(), &handler_);
  handler_.ShowMessage(u"Twice over");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Twice over");
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(MessageOf(reports[0]), "Twice over");
  EXPECT_EQ(MessageOf(reports[1]), "Twice over");
}

TEST_F(MessageLogTest, ShowMessageReportsOnceWhenAnotherApplicationIsCurrent) {
  CWinApp other(u"Another application");
  ASSERT_EQ(AfxGetApp(), &other);
  handler_.ShowMessage(u"Just once");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, u"Another application");
  ASSERT_EQ(Reports().size(), 1u);
}

TEST_F(MessageLogTest, EachOverloadShowsItsStyleAndReturnsTheButtonPressed) {
  const UINT warning = MB_YESNO | MB_ICONWARNING;
  presenter_->ScriptAnswer(IDNO);
  EXPECT_EQ(handler_.ShowMessage(u"three", warning, 7), IDNO);
  presenter_->ScriptAnswer(IDNO);
  EXPECT_EQ(handler_.ShowMessage(u"two", warning), IDNO);
  EXPECT_EQ(handler_.ShowMessage(u"one"), IDOK);
  EXPECT_EQ(handler_.DoMessageBox(u"direct", MB_OKCANCEL, 0), IDOK);

  ASSERT_EQ(Boxes().size(), 4u);
  EXPECT_EQ(Boxes()[0].style, warning);
  EXPECT_EQ(Boxes()[1].style, warning);
  EXPECT_EQ(Boxes()[2].style, MB_OK);
  EXPECT_EQ(Boxes()[3].style, MB_OKCANCEL);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 7u);  // two for each ShowMessage, one for DoMessageBox
  EXPECT_EQ(MessageOf(reports.back()), "direct");
}

TEST_F(MessageLogTest, WhileAnotherWriterHoldsTheLogTheReportIsDroppedAndTheBoxStillShown) {
  fs::create_directories(LogFile().parent_path());
  HANDLE held = CreateFileW(CMessageLogginHandler::kLogPath, GENERIC_WRITE, 0, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE) << "last error " << GetLastError();

  EXPECT_EQ(handler_.ShowMessage(u"while held", MB_OK, 0), IDOK);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"while held");
  CloseHandle(held);
  EXPECT_EQ(fs::file_size(LogFile()), 0u);

  handler_.WriteReport(u"after release", MB_OK, 0);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(MessageOf(reports[0]), "after release");
}

// A symbolic link planted where the log goes: to a file of someone else's, or to a file that
// does not exist yet. Neither may be written or created through the link.
class PlantedLinkTest : public MessageLogTest, public testing::WithParamInterface<bool> {};

TEST_P(PlantedLinkTest, TheLogIsNeverFollowedThroughALink) {
  const bool targetExists = GetParam();
  const fs::path target = home_.path() / "elsewhere.txt";
  if (targetExists) std::ofstream(target) << "not the log's";
  fs::create_directories(LogFile().parent_path());
  fs::create_symlink(target, LogFile());

  EXPECT_EQ(handler_.ShowMessage(u"through a link?", MB_OK, 0), IDOK);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(fs::is_symlink(LogFile()));
  if (targetExists) {
    EXPECT_EQ(ReadBytes(target), "not the log's");
  } else {
    EXPECT_FALSE(fs::exists(target));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, PlantedLinkTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ExistingTarget" : "MissingTarget");
                         });

// Traps around the log, each leading to a victim outside the drives, one small enough to be
// appended to and one large enough to be deleted and started afresh: the report is dropped,
// the box still shown, and no victim is touched.
class LogTrapTest
    : public MessageLogTest,
      public testing::WithParamInterface<std::tuple<testsupport::Trap, std::uintmax_t>> {};

TEST_P(LogTrapTest, TheReportIsDroppedAndNothingOutsideTheDrivesIsTouched) {
  const auto [trap, victimSize] = GetParam();
  testsupport::HostileHome hostile(home_, trap, "HKRUNNAV.LOG", victimSize);
  EXPECT_EQ(handler_.ShowMessage(u"through a trap?", MB_OK, 0), IDOK);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"through a trap?");
  hostile.ExpectNothingEscaped();
}

INSTANTIATE_TEST_SUITE_P(
    Traps, LogTrapTest,
    testing::Combine(testing::Values(testsupport::Trap::kLinkedDriveFolder,
                                     testsupport::Trap::kLinkedDrivesFolder,
                                     testsupport::Trap::kLinkedFile,
                                     testsupport::Trap::kHardLinkedFile),
                     testing::Values(std::uintmax_t{8}, kSizeLimit + 1)),
    [](const testing::TestParamInfo<LogTrapTest::ParamType>& info) {
      const bool oversized = std::get<1>(info.param) > kSizeLimit;
      return testsupport::TrapName(std::get<0>(info.param)) + (oversized ? "Oversized" : "Small");
    });

}  // namespace
