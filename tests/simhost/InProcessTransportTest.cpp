// The in-process transport: descriptions of known and unknown systems, calls to systems and
// programs the host does not have, and the job log that records every call served.
#include <gtest/gtest.h>

#include "tests/simhost/HostFixture.h"

namespace {

using hostbytes::ListCall;
using Status = transport::CallReply::Status;

class InProcessTransportTest : public HostFixture {
 protected:
  // Reads through host_ and not the transport, so looking at the log adds no entry to it.
  std::vector<simhost::JobLogEntry> Log(const std::string& system) {
    std::vector<simhost::JobLogEntry> entries;
    simhost::Status status = host_->ReadJobLog(system, &entries);
    EXPECT_TRUE(status.ok()) << status.message();
    return entries;
  }
};

TEST_F(InProcessTransportTest, DescribeTellsReleaseAndCcsidOfEachSeededSystem) {
  struct {
    const char* system;
    const char* release;
    std::uint16_t ccsid;
  } expected[] = {{"DEMO", "060100", 37}, {"MIDDLE", "050100", 273}, {"legacy", "040300", 500}};
  // The lower-case "legacy" also checks that a system is found whatever the case of its name.
  for (const auto& e : expected) {
    transport::SystemDescription description = transport_.Describe(e.system);
    EXPECT_TRUE(description.reachable) << e.system;
    EXPECT_EQ(description.release, e.release);
    EXPECT_EQ(description.ccsid, e.ccsid);
  }
}

TEST_F(InProcessTransportTest, AnUnknownSystemIsUnreachableNamingIt) {
  transport::SystemDescription description = transport_.Describe("NOSUCH");
  EXPECT_FALSE(description.reachable);
  EXPECT_EQ(description.failureText, "system NOSUCH is not reachable");

  // A program call must fail in the same way as Describe, with the same text, so a caller can
  // report either one alike.
  transport::CallReply reply = List(ListCall().System("NOSUCH"));
  EXPECT_EQ(reply.status, Status::Unreachable);
  EXPECT_EQ(reply.failureText, "system NOSUCH is not reachable");
}

TEST_F(InProcessTransportTest, AnUnknownProgramIsRejectedAndLogged) {
  transport::CallRequest request = ListCall().Build();
  // Everything but the program name stays valid, so the rejection can only come from the name.
  request.program = "QSYS/QZLSNOPE";
  transport::CallReply reply = transport_.Call(request);
  EXPECT_EQ(reply.status, Status::Rejected);
  EXPECT_NE(reply.failureText.find("QSYS/QZLSNOPE"), std::string::npos);
  auto log = Log("DEMO");
  // The log is indexed below, so the test stops here if the rejected call left no entry.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].program, "QSYS/QZLSNOPE");
  EXPECT_EQ(log[0].Find("outcome"), "rejected");
}

TEST_F(InProcessTransportTest, TheJobLogRecordsEveryCallInOrderWithItsDetails) {
  transport_.Describe("DEMO");
  // Three calls go to DEMO and one to MIDDLE. The three differ in receiver length, format,
  // qualifier and parameter count, so each log entry can be told from the others and their order
  // checked.
  List(ListCall().ReceiverLength(59400));
  List(ListCall().Format("ZLSL0101").Qualifier("HOME").ReceiverLength(6222));
  List(ListCall().Parameters(7));
  List(ListCall().System("MIDDLE"));

  // Reaching the system is not a program call: only the three calls are logged.
  auto log = Log("DEMO");
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].ToLine(),
            "QSYS/QZLSOLST parameters=8 receiver=59400 format=ZLSL0100 qualifier=*ALL total=16 "
            "returned=16 outcome=completed");
  EXPECT_EQ(log[1].Find("format"), "ZLSL0101");
  EXPECT_EQ(log[1].Find("receiver"), "6222");
  EXPECT_EQ(log[1].Find("qualifier"), "HOME");
  EXPECT_EQ(log[1].Find("returned"), "1");
  // Seven parameters where the first call passed eight: the call fails, yet it is logged with its
  // message.
  EXPECT_EQ(log[2].Find("parameters"), "7");
  EXPECT_EQ(log[2].Find("outcome"), "failed");
  EXPECT_EQ(log[2].Find("message"), "CPF3C90");
  // Each system keeps its own log.
  EXPECT_EQ(Log("MIDDLE").size(), 1u);
  EXPECT_TRUE(Log("LEGACY").empty());
}

TEST_F(InProcessTransportTest, TheJobLogSurvivesReopeningTheHost) {
  List(ListCall());
  // The old host must be gone before the new one opens the same file; assigning directly would
  // construct the second while the first was still alive. transport_ was built over the old host,
  // so from here on the test uses host_ only.
  host_.reset();
  host_ = std::make_unique<simhost::SimulatedHost>(home_.path() / "simhost.db");
  auto log = Log("DEMO");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].program, "QSYS/QZLSOLST");
}

TEST(JobLogEntryTest, LinesQuoteValuesThatWouldSplitAndKeepOneLine) {
  simhost::JobLogEntry entry;
  entry.program = "QSYS/QZLSOLST";
  // Covers each quoting rule: a blank or an empty value brings quotes, and a quote or backslash
  // inside is escaped. A newline becomes "?" in the line and does not bring quotes by itself.
  entry.Add("qualifier", "A B").Add("empty", "").Add("odd", "x\"y\\z").Add("line", "a\nb");
  EXPECT_EQ(entry.ToLine(), "QSYS/QZLSOLST qualifier=\"A B\" empty=\"\" odd=\"x\\\"y\\\\z\" line=a?b");
  // Unlike ToLine, the encoded form loses nothing: the newline shown as "?" above comes back as a
  // newline.
  auto decoded = simhost::JobLogEntry::DecodeDetails(entry.EncodeDetails());
  EXPECT_EQ(decoded, entry.details);
}

}  // namespace
