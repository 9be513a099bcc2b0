// Rules every share program keeps: a stopped file server refuses them all with CPFB68A
// reason 6 and changes nothing, and the job log records each call with its share, outcome
// and message id.
#include <gtest/gtest.h>

#include "tests/simhost/ShareProgramFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::FileShareCall;
using hostbytes::Join;
using hostbytes::PrintShareCall;
using hostbytes::RemoveShareCall;
using Status = transport::CallReply::Status;

class ShareProgramRulesTest : public ShareProgramFixture {};

TEST_F(ShareProgramRulesTest, AStoppedFileServerRefusesEveryShareProgramWithReason6) {
  StopFileServer("DEMO");
  // The program name stands here without its library, because that is how the refusal's
  // substitution data gives it, while the request carries the qualified name.
  struct Case {
    const char* program;
    const char* share;
    transport::CallRequest request;
  } cases[] = {
      {"QZLSADFS", "NEWSHARE", FileShareCall().Build()},
      {"QZLSCHFS", "HOME", FileShareCall("QSYS/QZLSCHFS").Name("HOME").Path("/home").Build()},
      {"QZLSADPS", "NEWPRINT", PrintShareCall().Build()},
      {"QZLSCHPS", "LASER", PrintShareCall("QSYS/QZLSCHPS").Name("LASER").Build()},
      {"QZLSRMS", "HOME", RemoveShareCall("DEMO", "HOME")},
  };
  // Taken after the stop, as listing still works then. Both listings thus come from the same
  // server state, and a difference could only stem from the refused calls.
  Bytes before = Listing("DEMO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    ExpectRefusal(
        Call(c.request), "CPFB68A",
        Join({Ebcdic(c.program, 10), Ebcdic(c.share, 12), Be32(6), Bytes(18, 0), Be32(0)}));
  }
  EXPECT_EQ(Listing("DEMO"), before);

  // The same request that was refused above now completes, which shows that the stop was the cause
  // and that NEWSHARE had not been stored.
  ASSERT_TRUE(host_->SetFileServerRunning("DEMO", true).ok());
  EXPECT_EQ(Call(FileShareCall().Build()).status, Status::Completed);
}

TEST_F(ShareProgramRulesTest, TheJobLogRecordsEachCallWithItsShareOutcomeAndMessage) {
  // PUBLIC is already among DEMO's seeded shares, so adding it is refused with reason 1.
  Call(FileShareCall().Name("PUBLIC").Build());
  // Each entry has to be read before the next call, since LastLogEntry returns only the newest
  // one.
  simhost::JobLogEntry refused = LastLogEntry("DEMO");
  EXPECT_EQ(refused.program, "QSYS/QZLSADFS");
  EXPECT_EQ(refused.Find("parameters"), "12");
  EXPECT_EQ(refused.Find("share"), "PUBLIC");
  EXPECT_EQ(refused.Find("outcome"), "failed");
  EXPECT_EQ(refused.Find("message"), "CPFB68A");
  EXPECT_EQ(refused.Find("reason"), "1");

  Call(RemoveShareCall("DEMO", "PUBLIC"));
  simhost::JobLogEntry removed = LastLogEntry("DEMO");
  EXPECT_EQ(removed.program, "QSYS/QZLSRMS");
  EXPECT_EQ(removed.Find("share"), "PUBLIC");
  EXPECT_EQ(removed.Find("outcome"), "completed");
  // A completed call yields an empty message id.
  EXPECT_EQ(removed.Find("message"), "");

  // A bad parameter value is logged under its own message id, not the CPFB68A used for the refused
  // share above.
  Call(FileShareCall().Permission(7).Build());
  EXPECT_EQ(LastLogEntry("DEMO").Find("message"), "CPFB6A1");
}

}  // namespace
