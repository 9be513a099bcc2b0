// Sign-on to sendrel-hostd: a right password serves the systems it is right for, a wrong
// password and an unknown user get the same refusal and lose the connection, repeated failures
// from one address are delayed, and nothing is served before a sign-on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "simhost/InProcessTransport.h"
#include "tests/hostd/HostdFixture.h"
#include "tests/simhost/QzlsolstRequest.h"

namespace {

using transport::wire::FrameKind;
using transport::wire::FrameRead;

class SignOnTest : public HostdFixture {};

TEST_F(SignOnTest, ARightPasswordServesTheSystemsItIsRightFor) {
  Start();
  auto client = SignedOn();
  transport::SystemDescription demo = client->Describe("demo");
  EXPECT_TRUE(demo.reachable) << demo.failureText;
  EXPECT_EQ(demo.release, "060100");
  EXPECT_EQ(demo.ccsid, 37);

  transport::SystemDescription middle = client->Describe("MIDDLE");
  EXPECT_FALSE(middle.reachable);
  EXPECT_EQ(middle.failureText, "user profile qsecofr may not use system MIDDLE on this host");
  transport::SystemDescription unknown = client->Describe("NOSUCH");
  EXPECT_FALSE(unknown.reachable);
  EXPECT_EQ(unknown.failureText, "system NOSUCH is not reachable");

  transport::CallReply refused = client->Call(hostbytes::ListCall().System("MIDDLE").Build());
  EXPECT_EQ(refused.status, transport::CallReply::Status::Unreachable);
}

// Where the list information holds its creation time "CYYMMDDHHMMSS", after the indicator.
constexpr std::size_t kListInformationTimeAt = 17;
constexpr std::size_t kListInformationTimeLength = 13;

TEST_F(SignOnTest, ACallOverTheNetworkAnswersWhatTheEmbeddedHostAnswers) {
  Start();
  auto client = SignedOn();
  transport::CallRequest list = hostbytes::ListCall().Format("ZLSL0101").Build();
  transport::CallReply remote = client->Call(list);

  simhost::SimulatedHost host;
  simhost::InProcessTransport embedded(host);
  transport::CallReply local = embedded.Call(list);
  ASSERT_EQ(remote.status, transport::CallReply::Status::Completed) << remote.failureText;
  // The list information says when the list was made; the two calls may fall in two seconds.
  for (transport::CallReply* reply : {&remote, &local}) {
    ASSERT_GT(reply->outputs.size(), 2u);
    std::vector<std::uint8_t>& information = reply->outputs[2];
    ASSERT_GE(information.size(), kListInformationTimeAt + kListInformationTimeLength);
    std::fill_n(information.begin() + kListInformationTimeAt, kListInformationTimeLength, 0);
  }
  EXPECT_EQ(remote.outputs, local.outputs);
  EXPECT_LT(remote.outputs[0].size(), 50u * 1188u) << "the receiver came back at its full length";
  EXPECT_EQ(server_->CountLog("DEMO QSYS/QZLSOLST completed in "), 1);
}

TEST_F(SignOnTest, AWrongPasswordAndAnUnknownUserGetTheSameRefusal) {
  Start();
  struct {
    const char* user;
    const char* password;
  } refused[] = {{"QSECOFR", "wrong horse"},
                 {"NOBODY", kPassword},
                 {"QSECOFR", ""},
                 {"9BAD NAME", "x"},
                 {"EVIL\nsendrel-hostd: forged", "x"}};
  std::string firstRefusal;
  for (const auto& c : refused) {
    hostdtest::WireClient client(port_);
    transport::wire::SignOnReply reply = client.SignOn(c.user, c.password);
    EXPECT_FALSE(reply.accepted) << c.user;
    if (firstRefusal.empty()) firstRefusal = reply.refusal;
    EXPECT_EQ(reply.refusal, firstRefusal) << c.user;
    EXPECT_FALSE(client.Receive().ok()) << "the connection stayed open after a refusal";
  }
  EXPECT_EQ(firstRefusal, "sign-on refused: the user profile or the password is not right");
  // What a client sends reaches the log on the line it belongs to.
  EXPECT_EQ(server_->CountLog("sign-on of EVIL\\x0Asendrel-hostd: forged refused"), 1) << server_->Log();
}

TEST_F(SignOnTest, RepeatedFailuresFromOneAddressAreDelayedUntilASignOnSucceeds) {
  Start();
  auto attempt = [&](const char* password) {
    hostdtest::WireClient client(port_);
    return client.SignOn("QSECOFR", password).accepted;
  };
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(attempt("guess"));
  // Three failures are free; the fourth and fifth attempt wait first.
  EXPECT_EQ(server_->CountLog("refused, after a delay of"), 2);
  EXPECT_EQ(server_->CountLog("refused, after a delay of 500 ms"), 1);
  EXPECT_EQ(server_->CountLog("refused, after a delay of 1000 ms"), 1);

  EXPECT_TRUE(attempt(kPassword));
  EXPECT_EQ(server_->CountLog("signed on for DEMO, LEGACY, after a delay of 2000 ms"), 1);
  EXPECT_FALSE(attempt("guess"));
  EXPECT_EQ(server_->CountLog("refused"), 6);
  EXPECT_EQ(server_->CountLog("refused, after a delay of"), 2) << "a success did not forget the failures";
}

TEST_F(SignOnTest, NothingIsServedBeforeASignOn) {
  Start();
  hostdtest::WireClient client(port_);
  client.Send(FrameKind::DescribeRequest, transport::wire::EncodeDescribeRequest({"DEMO"}));
  EXPECT_FALSE(client.Receive().ok());
  EXPECT_TRUE(server_->WaitForLog("a describe request came before the sign-on"));
}

}  // namespace
