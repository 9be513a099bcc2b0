// "QSYS/QZLSRMS" through the in-process transport: removed shares leave the list and take
// their extensions along; a missing share, a bad name or a wrong parameter count are
// refused and change nothing.
#include <gtest/gtest.h>

#include "tests/simhost/ShareProgramFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::FileShareCall;
using hostbytes::Join;
using hostbytes::RemoveShareCall;
using Status = transport::CallReply::Status;

class RemoveShareTest : public ShareProgramFixture {};

// Mixes a lower-case name with an upper-case one. The call with "public" has to remove the share
// stored as PUBLIC, as the extension lookup by "PUBLIC" at the end shows.
TEST_F(RemoveShareTest, RemovedFileAndPrintSharesAreNoLongerListed) {
  std::size_t before = Shares("DEMO").size();
  for (const char* share : {"public", "LASER"}) {
    transport::CallReply reply = Call(RemoveShareCall("DEMO", share));
    ASSERT_EQ(reply.status, Status::Completed) << share << ": " << reply.failureText;
    ASSERT_EQ(reply.outputs.size(), 2u);
    // The second parameter is the error code, sent as four zero bytes for input and output. It
    // comes back unchanged when nothing went wrong.
    EXPECT_EQ(reply.outputs[1], Be32(0));
    EXPECT_FALSE(Listed("DEMO", share).has_value()) << share;
  }
  EXPECT_EQ(Shares("DEMO").size(), before - 2);
  std::vector<std::string> extensions;
  // The answer has to be NotFound and not an empty list, since an empty list is what a share
  // without extensions gives.
  EXPECT_EQ(host_->ReadShareExtensions("DEMO", "PUBLIC", &extensions).code(),
            simhost::Status::Code::NotFound);
}

TEST_F(RemoveShareTest, AShareAddedAgainUnderARemovedNameStartsWithoutItsExtensions) {
  // This has to complete first, because adding a share under a name still in use is refused.
  ASSERT_EQ(Call(RemoveShareCall("DEMO", "PUBLIC")).status, Status::Completed);
  transport::CallReply reply = Call(FileShareCall().Name("PUBLIC").Path("/public").Build());
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // StoredExtensions also expects the read itself to succeed, so an empty result means the new
  // share exists without extensions, not that it was missing.
  EXPECT_TRUE(StoredExtensions("DEMO", "PUBLIC").empty());
}

TEST_F(RemoveShareTest, RefusedRemovalsEndWithTheirMessageAndChangeNothing) {
  struct Case {
    const char* what;
    transport::CallRequest request;
    const char* id;
    // For CPFB68A this is 10 + 12 + 4 + 18 + 4 = 48 bytes, with the reason at offset 22.
    Bytes substitution;
  } cases[] = {
      {"no such share", RemoveShareCall("DEMO", "NOSUCH"), "CPFB68A",
       Join({Ebcdic("QZLSRMS", 10), Ebcdic("NOSUCH", 12), Be32(2), Bytes(18, 0), Be32(0)})},
      {"bad name", RemoveShareCall("DEMO", "*ALL"), "CPFB6A0", Ebcdic("*ALL", 12)},
      {"one parameter", RemoveShareCall("DEMO", "HOME", 1), "CPF3C90", Be32(1)},
  };
  Bytes before = Listing("DEMO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(Call(c.request), c.id, c.substitution);
  }
  EXPECT_EQ(Listing("DEMO"), before);
  // Sent once more because ExpectRefusal compares only the id and the substitution data, not the
  // message text.
  transport::CallReply reply = Call(RemoveShareCall("DEMO", "NOSUCH"));
  ASSERT_EQ(reply.messages.size(), 1u);
  EXPECT_EQ(hostbytes::FromEbcdic(reply.messages[0].text),
            "Request QZLSRMS for share NOSUCH not completed, reason code 2.");
}

}  // namespace
