// The path browse's directory listing over the real program-call component and the simulated
// host: names and counts as the host orders them, a directory the host does not have, a list
// longer than the first receiver, and replies whose counts cannot be trusted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/console/ConsoleDirectoryList.h"
#include "client/programcall/PcLastFailure.h"
#include "tests/support/HostedModule.h"

namespace {

// Sends each listing through the program call to the simulated host and checks what comes back in
// three places: the result code, the entries and failure text held by the fixture, and the last
// failure kept by the program-call component. List fills the fixture's fields and Names reads
// them, so Names speaks for the latest listing only. The hosted module's log counts the calls made
// and can alter a reply before the client reads it.
class DirectoryList : public ::testing::Test {
 protected:
  // The last failure lives outside the fixture, so one left by an earlier test would otherwise
  // still be seen here.
  void SetUp() override { PcClearLastFailure(); }

  ConsoleDirectoryListing List(LPCWSTR system, win32::WideStringView directory) {
    // The same two fields are passed on every call, so a listing has to replace what the previous
    // one left: in the first test nine names give way to one.
    return ConsoleListDirectories(system, directory, &entries_, &failure_);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const ConsoleDirectoryEntry& entry : entries_) {
      names.push_back(win32::Utf16ToUtf8(entry.name));
    }
    return names;
  }

  void AddDirectory(const std::string& path) {
    simhost::Status status = hosted_.host().AddDirectory("DEMO", path);
    // A failure here ends this helper only; the calling test goes on.
    ASSERT_TRUE(status.ok()) << status.message();
  }

  testsupport::HostedModule hosted_{{.loadModule = false, .mainWindow = false}};
  std::vector<ConsoleDirectoryEntry> entries_;
  win32::WideString failure_;
};

TEST_F(DirectoryList, TheRootAndADeepDirectoryListTheirSubdirectoriesByName) {
  ASSERT_EQ(List(_T("DEMO"), u"/"), ConsoleDirectoryListing::kListed);
  EXPECT_EQ(Names(), (std::vector<std::string>{"backup", "data", "docs", "home", "media", "opt",
                                                "projects", "public", "tmp"}));
  // Index 1 is "data" in the name order checked above.
  EXPECT_EQ(entries_[1].subdirectories, 3);

  AddDirectory("/data/finance/2026/q1/january");
  // The system was given as "DEMO" before; the lower-case name has to reach the same one.
  ASSERT_EQ(List(_T("demo"), u"/data/finance/2026/q1"), ConsoleDirectoryListing::kListed);
  EXPECT_EQ(Names(), std::vector<std::string>{"january"});
  EXPECT_EQ(entries_[0].subdirectories, 0);
  EXPECT_TRUE(failure_.empty());
}

TEST_F(DirectoryList, ADirectoryTheHostDoesNotHaveIsNotFound) {
  EXPECT_EQ(List(_T("DEMO"), u"/data/none"), ConsoleDirectoryListing::kNotFound);
  EXPECT_TRUE(entries_.empty());
  EXPECT_NE(win32::Utf16ToUtf8(failure_).find("CPFB6C0"), std::string::npos)
      << win32::Utf16ToUtf8(failure_);
}

TEST_F(DirectoryList, AListLongerThanTheFirstReceiverIsAskedForAgainWhole) {
  // Long names, so that the entries outgrow the bytes of the first receiver.
  const std::string padding(180, 'x');
  // Each name has 6 + 3 + 180 = 189 characters, so 400 of them come to 75,600 characters before
  // any other field of the entries.
  for (int i = 0; i < 400; ++i) {
    std::string number = std::to_string(i);
    // The number is padded to three digits, 7 becoming "007", so that name order equals creation
    // order and the first and last entries can be predicted.
    AddDirectory("/crowd/member" + std::string(3 - number.size(), '0') + number + padding);
  }
  hosted_.ClearLog();
  ASSERT_EQ(List(_T("DEMO"), u"/crowd"), ConsoleDirectoryListing::kListed);
  ASSERT_EQ(entries_.size(), 400u);
  EXPECT_EQ(win32::Utf16ToUtf8(entries_.front().name), "member000" + padding);
  EXPECT_EQ(win32::Utf16ToUtf8(entries_.back().name), "member399" + padding);
  // The first call finds the receiver too small and the second fetches the whole list. Clearing
  // the log beforehand keeps other calls out of the count.
  EXPECT_EQ(hosted_.CallsOf("QSYS/QZLSLDIR"), 2);

  hosted_.ClearLog();
  ASSERT_EQ(List(_T("DEMO"), u"/data"), ConsoleDirectoryListing::kListed);
  EXPECT_EQ(hosted_.CallsOf("QSYS/QZLSLDIR"), 1);  // a short list takes one call
}

TEST_F(DirectoryList, AnUnreachableSystemFailsWithItsReason) {
  EXPECT_EQ(List(_T("NOWHERE"), u"/"), ConsoleDirectoryListing::kFailed);
  EXPECT_FALSE(failure_.empty());
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_UNREACHABLE);
}

// Rewrites the list information of every directory list reply to the counts given.
void TamperCounts(testsupport::HostedModule& hosted, std::int32_t total, std::int32_t returned) {
  // The counts are captured by value because the function object stays in the log after this
  // function has returned. It alters every later matching reply until another one replaces it.
  hosted.log().tamper = [total, returned](const transport::CallRequest& request,
                                          transport::CallReply& reply) {
    // Replies of other programs, and replies without a third output, pass through unchanged.
    if (request.program != "QSYS/QZLSLDIR" || reply.outputs.size() < 3) return;
    auto put = [&reply](std::size_t offset, std::int32_t value) {
      for (int byte = 0; byte < 4; ++byte) {
        // Writes the value big-endian: 70000 is 0x00011170 and becomes 00 01 11 70. Going through
        // unsigned makes -1 four FF bytes.
        reply.outputs[2][offset + static_cast<std::size_t>(byte)] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (24 - 8 * byte));
      }
    };
    put(0, total);
    put(4, returned);
  };
}

// The last case has counts that agree with each other, 40 of 40, so only a comparison with the
// bytes received can refuse it; "/data" itself has three subdirectories.
TEST_F(DirectoryList, CountsTheReceiverCannotHoldAreRefused) {
  struct Case {
    const char* what;
    std::int32_t total;
    std::int32_t returned;
    PcFailureKind kind;
  } cases[] = {
      {"more than an array can count", 70000, 0, PC_FAILURE_LIST_TOO_LONG},
      {"more returned than in all", 2, 5, PC_FAILURE_MALFORMED_REPLY},
      {"negative", -1, 0, PC_FAILURE_MALFORMED_REPLY},
      {"more returned than were sent", 40, 40, PC_FAILURE_MALFORMED_REPLY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TamperCounts(hosted_, c.total, c.returned);
    PcClearLastFailure();
    EXPECT_EQ(List(_T("DEMO"), u"/data"), ConsoleDirectoryListing::kFailed);
    // A refused reply leaves no partial list behind.
    EXPECT_TRUE(entries_.empty());
    EXPECT_EQ(PcGetLastFailure().kind, c.kind);
    EXPECT_FALSE(failure_.empty());
  }
}

}  // namespace
