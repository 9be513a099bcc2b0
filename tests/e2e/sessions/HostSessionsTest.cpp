// The console's own program call of "QSYS/QZLSLSTS" (console/HostSessions) through the real
// program-call component and the simulated host: every field of its format read back, the
// second call for a list longer than the first receiver, and replies whose counts disagree
// with what they carry, refused before anything is used.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/programcall/PcHostConnection.h"
#include "console/HostSessions.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/support/HostSetup.h"
#include "tests/support/RecordingTransport.h"
#include "tests/support/TempHome.h"

namespace {

// Calls ReadHostSessions in this process through a recording transport wrapped around the
// in-process one to the simulated host. Every test shares that path: the log_ object lets it count
// the program calls made, and its tamper hook lets it alter a reply before the reader works on it.
// Read() returns the sessions, or no value with the reason in failure_.
class HostSessionsTest : public testing::Test {
 protected:
  HostSessionsTest()
      : host_(std::make_unique<simhost::SimulatedHost>(home_.path() / "simhost.db")),
        log_(std::make_shared<testsupport::RecordingTransport::Log>()) {
    PcSetHostTransport(std::make_unique<testsupport::RecordingTransport>(
        std::make_unique<simhost::InProcessTransport>(*host_), log_));
  }
  // Takes the transport out before the members are destroyed, as the in-process transport was
  // built on a reference to *host_.
  ~HostSessionsTest() override { PcSetHostTransport(nullptr); }

  std::optional<std::vector<HostSession>> Read(const std::string& system) {
    // Clears the reason of an earlier call, so that it cannot satisfy the check of a later one.
    failure_.clear();
    return ReadHostSessions(CString::FromUtf8(system), &failure_);
  }

  int ListCalls() const {
    int calls = 0;
    // The comparison adds 1 for a call of the list program and 0 for any other.
    for (const auto& request : log_->requests) calls += request.program == "QSYS/QZLSLSTS";
    return calls;
  }

  // Declared before host_, whose database lies in this home: the home is made first and destroyed
  // last.
  testsupport::TempHome home_;
  std::unique_ptr<simhost::SimulatedHost> host_;
  std::shared_ptr<testsupport::RecordingTransport::Log> log_;
  std::string failure_;
};

TEST_F(HostSessionsTest, ReadsEveryFieldOfMiddlesSessionsInOneCall) {
  auto sessions = Read("MIDDLE");
  ASSERT_TRUE(sessions) << failure_;
  ASSERT_EQ(sessions->size(), 6u);
  const HostSession& dora = (*sessions)[0];
  EXPECT_EQ(dora.id, 0x5E551001);
  EXPECT_EQ(dora.user.ToUtf8(), "DORA");
  EXPECT_EQ(dora.workstationName.ToUtf8(), "PC-DORA");
  EXPECT_EQ(dora.workstationAddress.ToUtf8(), "192.0.2.41");
  EXPECT_EQ(dora.openFiles, 4);
  EXPECT_EQ(dora.started.ToUtf8(), "2026-11-30 07:55:00");
  // Rows 2 to 5 hold 2^32, which no longer fits 32 bits, a small negative number and two of 19
  // digits, so the identifier must be read as a signed 64-bit number.
  const std::int64_t edges[] = {std::int64_t{1} << 32, -42, 1234567890123456789,
                                -1234567890123456789};
  for (std::size_t i = 0; i < std::size(edges); ++i) EXPECT_EQ((*sessions)[2 + i].id, edges[i]);
  EXPECT_EQ((*sessions)[3].workstationAddress.ToUtf8(), "2001:db8:0:4::77");
  EXPECT_EQ(ListCalls(), 1);
}

TEST_F(HostSessionsTest, AListLongerThanTheFirstReceiverTakesASecondCallOfItsLength) {
  testsupport::AddSystem(*host_, "BUSY", "060100");
  ASSERT_TRUE(host_->Populate("BUSY", {.sessions = 200}).ok());
  auto sessions = Read("BUSY");
  ASSERT_TRUE(sessions) << failure_;
  ASSERT_EQ(sessions->size(), 200u);
  EXPECT_EQ(sessions->back().user.ToUtf8(), "GU0000200");
  // The address ends in c8, hexadecimal for 200: the last entry was read, not just counted.
  EXPECT_EQ(sessions->back().workstationAddress.ToUtf8(), "2001:db8::0:c8");
  EXPECT_EQ(ListCalls(), 2);
}

TEST_F(HostSessionsTest, AServerWithoutSessionsGivesAnEmptyList) {
  testsupport::AddSystem(*host_, "QUIET", "040300");
  auto sessions = Read("QUIET");
  // An empty list is still a value; only a failure gives none.
  ASSERT_TRUE(sessions) << failure_;
  EXPECT_TRUE(sessions->empty());
}

TEST_F(HostSessionsTest, AnUnknownSystemFailsWithTheComponentsReason) {
  EXPECT_FALSE(Read("NOSUCH"));
  EXPECT_NE(failure_.find("NOSUCH"), std::string::npos) << failure_;
}

// The list information at offsets 0 (total) and 4 (returned), big-endian.
void SetCounts(transport::CallReply& reply, std::int32_t total, std::int32_t returned) {
  // The list information is the third output. For a total of 70000, 0x00011170, the loop writes 00
  // 01 11 70. The cast to unsigned comes before the shift, so -1 gives FF in each byte.
  auto& information = reply.outputs.at(2);
  for (int byte = 0; byte < 4; ++byte) {
    information.at(static_cast<std::size_t>(byte)) =
        static_cast<std::uint8_t>(static_cast<std::uint32_t>(total) >> (24 - 8 * byte));
    information.at(static_cast<std::size_t>(4 + byte)) =
        static_cast<std::uint8_t>(static_cast<std::uint32_t>(returned) >> (24 - 8 * byte));
  }
}

TEST_F(HostSessionsTest, RepliesWhoseCountsDisagreeWithTheirEntriesAreRefused) {
  // MIDDLE's reply carries 6 entries. Counts of 9 and 9 agree with each other, so only the missing
  // seventh entry shows the fault; 7 of 6 and -1 of 6 are wrong by themselves. A total of 70000 is
  // refused for its size although the 6 returned are all there.
  struct Case {
    const char* what;
    std::int32_t total;
    std::int32_t returned;
    const char* says;
  } cases[] = {
      {"more returned than sent", 9, 9, "entry 7 is missing"},
      {"more returned than the total", 6, 7, "reports 7 of 6 sessions"},
      {"negative returned", 6, -1, "reports -1 of 6 sessions"},
      {"beyond what an array holds", 70000, 6, "70000 sessions; at most 65535"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log_->tamper = [&](const transport::CallRequest& request, transport::CallReply& reply) {
      // Other calls pass unchanged, so a failure comes from the counts.
      if (request.program == "QSYS/QZLSLSTS") SetCounts(reply, c.total, c.returned);
    };
    EXPECT_FALSE(Read("MIDDLE"));
    EXPECT_NE(failure_.find(c.says), std::string::npos) << failure_;
  }
}

TEST_F(HostSessionsTest, StartTimesReadOnlyFromTheHostsForm) {
  // The host's form is 13 digits: a century digit, then year, month, day, hour, minute and second
  // at two digits each. 1261224070509 splits into 1, 26-12-24 and 07:05:09; century 1 means 20xx
  // and 0 means 19xx. Twelve digits, a century of 2 or a letter give an empty text.
  struct Case {
    const char* host;
    const char* readable;
  } cases[] = {
      {"1261224070509", "2026-12-24 07:05:09"},
      {"0991231235959", "1999-12-31 23:59:59"},
      {"", ""},
      {"126122407050", ""},
      {"2261224070509", ""},
      {"12612240705x9", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(StartedText(CString::FromUtf8(c.host)).ToUtf8(), c.readable);
  }
}

}  // namespace
