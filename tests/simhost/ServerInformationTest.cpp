// "QSYS/QZLSOLST" server information formats ZLSL0200 and ZLSL0201: sizes by release, the
// fields the console reads (server name, reached by the system name, network
// authentication), and changes made through the host's own API showing up in them.
#include <gtest/gtest.h>

#include "tests/simhost/HostFixture.h"

namespace {

using hostbytes::Ebcdic;
using hostbytes::FromEbcdic;
using hostbytes::ListCall;
using hostbytes::ReadBe32;
using hostbytes::Slice;
using Status = transport::CallReply::Status;

constexpr std::size_t kServerNameAt = 48 + 20;  // 12 binaries, two text 10
// Field 28 begins two bytes further on, at 738, hence the reads at kExtendedAt + 2.
constexpr std::size_t kExtendedAt = 736;        // field 26 follows the ZLSL0200 fields

class ServerInformationTest : public HostFixture {
 protected:
  // The receiver of 1000 bytes exceeds the longest entry expected here, 736 + 4 + 8 = 748, so a
  // shorter output reflects the release and not a lack of room.
  transport::CallReply Query(const std::string& system, const std::string& format,
                             std::size_t parameters) {
    // One entry: the caller sizes the receiver generously; the host returns what it wrote.
    return List(ListCall().System(system).Format(format).Qualifier("*ALL").ReceiverLength(1000).Parameters(parameters));
  }
};

// One release and format with the entry length expected of it. The system name also yields the
// expected server name (R0403 gives R0403SRV) and part of the test's name, so it has to consist of
// characters allowed in a test name.
struct SizeCase {
  const char* system;
  const char* release;
  const char* format;
  std::size_t parameters;
  std::size_t length;
};

class ServerInformationSizeTest : public ServerInformationTest,
                                  public testing::WithParamInterface<SizeCase> {};

// The length is checked twice, as the bytes really written and as the entry length the list
// information reports, because a caller steps through entries by the reported one.
TEST_P(ServerInformationSizeTest, LeavesOutTheFieldsTheReleaseDoesNotHave) {
  const SizeCase& c = GetParam();
  AddSystem(c.system, c.release);
  transport::CallReply reply = Query(c.system, c.format, c.parameters);
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  EXPECT_EQ(reply.outputs[0].size(), c.length);
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, 1);
  EXPECT_EQ(information.returned, 1);
  EXPECT_EQ(information.entryLength, static_cast<std::int32_t>(c.length));
  EXPECT_EQ(information.complete, "C");
  // The field is 15 bytes wide. FromEbcdic drops the padding, so the result compares equal to the
  // shorter name.
  EXPECT_EQ(FromEbcdic(Slice(reply.outputs[0], kServerNameAt, 15)), std::string(c.system) + "SRV");
}

// The rows sit on both sides of each change in layout: ZLSL0200 stays at 736 bytes even on 060100,
// while ZLSL0201 has 746 bytes up to 050100 and 748 from 050200. The parameter count follows the
// release too: 6 on 040300, 7 on 040400 and 8 from 050100.
INSTANTIATE_TEST_SUITE_P(
    Releases, ServerInformationSizeTest,
    testing::Values(SizeCase{"R0403", "040300", "ZLSL0200", 6, 736},
                    SizeCase{"R0601", "060100", "ZLSL0200", 8, 736},
                    SizeCase{"R0404", "040400", "ZLSL0201", 7, 736 + 2 + 8},
                    SizeCase{"R0501", "050100", "ZLSL0201", 8, 736 + 2 + 8},
                    SizeCase{"R0502", "050200", "ZLSL0201", 8, 736 + 4 + 8},
                    SizeCase{"R0601X", "060100", "ZLSL0201", 8, 736 + 4 + 8}),
    [](const auto& info) { return std::string(info.param.system) + "_" + info.param.format; });

TEST_F(ServerInformationTest, SeededDemoReportsItsServerAndAuthentication) {
  transport::CallReply reply = Query("DEMO", "ZLSL0201", 8);
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  const auto& entry = reply.outputs[0];
  EXPECT_EQ(ReadBe32(entry, 0), 1);   // the file server runs
  // The 12 file shares and 4 print shares add up to the 16 shares that other tests expect on DEMO.
  EXPECT_EQ(ReadBe32(entry, 8), 12);  // file shares
  EXPECT_EQ(ReadBe32(entry, 12), 4);  // print shares
  EXPECT_EQ(ReadBe32(entry, 16), 3);  // sessions
  EXPECT_EQ(FromEbcdic(Slice(entry, kServerNameAt, 15)), "DEMOSRV");
  EXPECT_EQ(FromEbcdic(Slice(entry, kExtendedAt, 1)), "0");      // 26: not by the system name
  EXPECT_EQ(FromEbcdic(Slice(entry, kExtendedAt + 2, 1)), "1");  // 28: network authentication
}

TEST_F(ServerInformationTest, ChangesThroughTheHostShowInTheNextQuery) {
  simhost::ServerInformationChange change;
  change.serverName = "NEWNAME";
  change.reachedBySystemName = true;
  change.networkAuthentication = "2";
  ASSERT_TRUE(host_->SetServerInformation("DEMO", change).ok());
  // Stopping the file server is a call of its own, apart from the change record. The query below
  // still completes while the server is stopped, unlike the programs that add, change or remove
  // shares.
  ASSERT_TRUE(host_->SetFileServerRunning("DEMO", false).ok());
  transport::CallReply reply = Query("DEMO", "ZLSL0201", 8);
  ASSERT_EQ(reply.status, Status::Completed);
  const auto& entry = reply.outputs[0];
  EXPECT_EQ(ReadBe32(entry, 0), 0);
  EXPECT_EQ(FromEbcdic(Slice(entry, kServerNameAt, 15)), "NEWNAME");
  // Both characters of each field are compared here, so the change has to reach the second one as
  // well as the first.
  EXPECT_EQ(FromEbcdic(Slice(entry, kExtendedAt, 2)), "11");
  EXPECT_EQ(FromEbcdic(Slice(entry, kExtendedAt + 2, 2)), "22");
}

TEST_F(ServerInformationTest, ARefusedChangeChangesNothing) {
  simhost::ServerInformationChange change;
  // This name would be accepted by itself; only the authentication value "3" is refused. Finding
  // DEMOSRV afterwards therefore proves that the valid half was not stored either.
  change.serverName = "FITS";
  change.networkAuthentication = "3";
  simhost::Status status = host_->SetServerInformation("DEMO", change);
  EXPECT_EQ(status.code(), simhost::Status::Code::InvalidArgument);
  EXPECT_NE(status.message().find("DEMO"), std::string::npos);
  simhost::ServerInformation information;
  ASSERT_TRUE(host_->ReadServerInformation("DEMO", &information).ok());
  EXPECT_EQ(information.serverName, "DEMOSRV");
  EXPECT_EQ(information.networkAuthentication, "1");
}

TEST_F(ServerInformationTest, AServerNameLongerThanItsFieldIsRefused) {
  simhost::ServerInformationChange change;
  // Sixteen characters, one more than the 15-byte field holds.
  change.serverName = "SIXTEENCHARSLONG";
  EXPECT_EQ(host_->SetServerInformation("DEMO", change).code(),
            simhost::Status::Code::InvalidArgument);
}

TEST_F(ServerInformationTest, AReceiverShorterThanTheEntryReturnsNoEntry) {
  // One byte short of the 736-byte entry. The call still completes: it writes no partial entry,
  // counts 1 in total and 0 returned, and marks the list "P" where a full one has "C".
  transport::CallReply reply = List(ListCall().Format("ZLSL0200").ReceiverLength(735));
  ASSERT_EQ(reply.status, Status::Completed);
  EXPECT_TRUE(reply.outputs[0].empty());
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, 1);
  EXPECT_EQ(information.returned, 0);
  EXPECT_EQ(information.complete, "P");
}

}  // namespace
