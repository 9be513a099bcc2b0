// sendrel-hostd as a whole: loopback only unless told otherwise, a clean end on SIGTERM with
// the running call finished, nothing changed by a client cut off mid-request, two clients
// served at once, a bound on connections, and refused frames ending a connection.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "tests/hostd/HostdFixture.h"
#include "tests/simhost/QzlsolstRequest.h"
#include "tests/simhost/ShareCalls.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/HostSetup.h"

namespace {

using transport::CallReply;
using transport::wire::FrameKind;

class ServerTest : public HostdFixture {
 protected:
  // Opens the host anew in the test's own process, so it sees what the server has stored and not
  // what the server holds in memory. A share that is not there is no error: the status is ok and
  // the optional stays empty.
  bool HostHasShare(const std::string& name) {
    simhost::SimulatedHost host;
    std::optional<simhost::ShareRecord> share;
    EXPECT_TRUE(host.FindShare("DEMO", name, &share).ok());
    return share.has_value();
  }
};

TEST_F(ServerTest, ANonLoopbackAddressIsRefusedWithoutAllowRemote) {
  testsupport::ConsoleResult refused =
      testsupport::RunProgram(SENDREL_HOSTD, {"--listen", "0.0.0.0:0"});
  // Bad options end with 2, unlike the 1 that IdentityTest expects for a key the server will not
  // use.
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("is not a loopback address"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--allow-remote"), std::string::npos) << refused.err;

  testsupport::HostdProcess remote(SENDREL_HOSTD, {"--listen", "0.0.0.0:0", "--allow-remote"}, false);
  EXPECT_TRUE(remote.WaitForLog("listening on 0.0.0.0:")) << remote.Log();
  remote.Signal(SIGTERM);
  EXPECT_EQ(remote.Wait(), 0);
}

// One client has a call running and the other has nothing under way, so the two treatments at
// shutdown can be seen side by side.
TEST_F(ServerTest, SigtermLetsTheRunningCallFinishThenExitsZero) {
  Start({"--hold-calls", "1000"});
  auto busy = SignedOn();
  auto idle = SignedOn();
  busy->Send(FrameKind::CallRequest, transport::wire::EncodeCallRequest(hostbytes::ListCall().Build()));
  // The signal must not go out before this line is logged, or the server could stop before the
  // call has begun and there would be nothing to finish.
  ASSERT_TRUE(server_->WaitForLog("holding DEMO QSYS/QZLSOLST"));
  server_->Signal(SIGTERM);

  transport::wire::FrameRead read = busy->Receive();
  ASSERT_TRUE(read.ok()) << read.detail;
  auto reply = transport::wire::DecodeCallReply(read.frame.payload);
  ASSERT_TRUE(reply.ok()) << reply.error;
  EXPECT_EQ(reply.value->status, CallReply::Status::Completed);
  EXPECT_FALSE(idle->Receive().ok()) << "an idle connection outlived the server";
  EXPECT_EQ(server_->Wait(), 0) << server_->Log();
  // The two connections are busy and idle, both still open when the signal arrives.
  EXPECT_EQ(server_->CountLog("stopping on SIGTERM, 2 connections open"), 1) << server_->Log();
  EXPECT_EQ(server_->CountLog("stopped"), 1);
}

// A client that connects and never begins its handshake does not keep the server from ending.
TEST_F(ServerTest, SigintEndsTheServerPastASilentClient) {
  Start();
  // A plain socket, because WireClient would do the TLS handshake in its constructor.
  int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port_));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Connections are accepted in turn: once a later one has signed on, the silent one is in.
  auto later = SignedOn();
  server_->Signal(SIGINT);
  EXPECT_EQ(server_->Wait(), 0);
  ::close(silent);
  // The count of 2 shows the silent client was really connected when the signal came, so the clean
  // exit above did not happen merely because it was missing.
  EXPECT_EQ(server_->CountLog("stopping on SIGINT, 2 connections open"), 1) << server_->Log();
  EXPECT_EQ(server_->CountLog("closed before the TLS handshake, the server is stopping"), 1) << server_->Log();
}

TEST_F(ServerTest, AClientCutOffMidRequestChangesNothing) {
  {
    simhost::SimulatedHost host;
    simhost::ShareRecord share;
    share.name = "CUTME";
    share.type = simhost::DeviceType::File;
    share.path = "/home/cut";
    testsupport::AddShare(host, "DEMO", share);
  }
  Start();
  transport::Bytes frame =
      transport::wire::EncodeFrame(FrameKind::CallRequest,
                                   transport::wire::EncodeCallRequest(hostbytes::RemoveShareCall("DEMO", "CUTME")));
  // The log keeps the lines of earlier rounds, so each round waits for one more: 1, then 2, then
  // 3. Waiting for one line each time would be met by the first round's and check the share too
  // early.
  int cutOff = 0;
  // From an early cut to one byte short of the whole frame, the last being the nearest a request
  // can come to complete.
  for (std::size_t cut : {std::size_t{5}, std::size_t{20}, frame.size() - 1}) {
    auto client = SignedOn();
    client->SendRaw(std::span(frame).first(cut));
    client->CutOff();
    ASSERT_TRUE(server_->WaitForLog(", nothing was run", ++cutOff)) << server_->Log();
    EXPECT_TRUE(HostHasShare("CUTME")) << "cut after " << cut << " bytes";
  }
  EXPECT_EQ(server_->CountLog("QZLSRMS"), 0);

  // The counterpart: the same bytes sent whole do remove the share, so it was the cut that kept it
  // above. Receiving the reply first makes sure the call is over before the host is read.
  auto whole = SignedOn();
  whole->SendRaw(frame);
  EXPECT_TRUE(whole->Receive().ok());
  EXPECT_FALSE(HostHasShare("CUTME")) << "the whole request did not remove the share";
}

// The hold must outlast the time it takes both calls to arrive. A server working one call at a
// time would log the second "holding" only after the first had completed, and the count of
// completed calls would not be 0.
TEST_F(ServerTest, TwoClientsAreServedAtOnce) {
  Start({"--hold-calls", "3000"});
  auto first = SignedOn();
  auto second = SignedOn();
  transport::Bytes list = transport::wire::EncodeCallRequest(hostbytes::ListCall().Build());
  first->Send(FrameKind::CallRequest, list);
  second->Send(FrameKind::CallRequest, list);
  ASSERT_TRUE(server_->WaitForLog("holding DEMO", 2));
  EXPECT_EQ(server_->CountLog("completed in"), 0) << "the second call waited for the first";
  auto a = transport::wire::DecodeCallReply(first->Receive().frame.payload);
  auto b = transport::wire::DecodeCallReply(second->Receive().frame.payload);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ(a.value->outputs, b.value->outputs);
}

// Two clients adding the same share at the same moment: each add is one transaction, so one
// is carried out and the other refused, and the host holds the share once.
TEST_F(ServerTest, ChangesFromTwoClientsAtOnceStayOneTransactionEach) {
  Start({"--hold-calls", "1000"});
  auto first = SignedOn();
  auto second = SignedOn();
  transport::Bytes add = transport::wire::EncodeCallRequest(hostbytes::FileShareCall().Name("TWIN").Build());
  first->Send(FrameKind::CallRequest, add);
  second->Send(FrameKind::CallRequest, add);
  auto a = transport::wire::DecodeCallReply(first->Receive().frame.payload);
  auto b = transport::wire::DecodeCallReply(second->Receive().frame.payload);
  ASSERT_TRUE(a.ok() && b.ok());
  // Which client wins is not settled, so the outcomes are compared as a multiset, without regard
  // to order.
  std::multiset<CallReply::Status> outcomes{a.value->status, b.value->status};
  EXPECT_EQ(outcomes, (std::multiset<CallReply::Status>{CallReply::Status::Completed, CallReply::Status::Failed}));
  simhost::SimulatedHost host;
  std::vector<simhost::ShareRecord> shares;
  ASSERT_TRUE(host.ReadShares("DEMO", &shares).ok());
  // Checks the stored shares as well as the replies: two adds both carried out would count 2 here.
  EXPECT_EQ(std::count_if(shares.begin(), shares.end(), [](const auto& share) { return share.name == "TWIN"; }), 1);
}

TEST_F(ServerTest, AConnectionBeyondTheBoundIsClosedAtOnce) {
  Start({"--max-connections", "1"});
  auto first = SignedOn();
  // The refusal may show itself in the constructor, in the sign-on exchange or as a sign-on not
  // accepted, depending on when the close reaches the client. Each counts as refused.
  bool refused = false;
  try {
    hostdtest::WireClient second(port_);
    refused = !second.SignOn("QSECOFR", kPassword).accepted;
  } catch (const std::runtime_error&) {
    refused = true;
  }
  EXPECT_TRUE(refused);
  EXPECT_TRUE(server_->WaitForLog("1 connections are open already"));
  // Turning the second client away must not disturb the one within the bound.
  EXPECT_TRUE(first->Describe("DEMO").reachable);
}

TEST_F(ServerTest, ARefusedFrameEndsTheConnectionAndAGarbledPayloadIsAnswered) {
  Start();
  const transport::Bytes badFrames[] = {
      {'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P', '/', '1'},
      {'S', 'N', 'D', 'R', 2, 5, 0, 0, 0, 0, 0, 0},
      {'S', 'N', 'D', 'R', 1, 5, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF},
  };
  // A new client for each frame, since the server drops the connection after a bad one.
  for (const transport::Bytes& bad : badFrames) {
    auto client = SignedOn();
    client->SendRaw(bad);
    EXPECT_FALSE(client->Receive().ok());
  }
  EXPECT_TRUE(server_->WaitForLog("refused a frame", 3)) << server_->Log();

  auto client = SignedOn();
  // Send wraps these bytes in a proper frame, so only the payload is unreadable. The server still
  // knows where the next frame begins and can answer Rejected and go on.
  client->Send(FrameKind::CallRequest, {0, 0, 0, 9, 'D'});
  auto reply = transport::wire::DecodeCallReply(client->Receive().frame.payload);
  ASSERT_TRUE(reply.ok()) << reply.error;
  EXPECT_EQ(reply.value->status, CallReply::Status::Rejected);
  EXPECT_NE(reply.value->failureText.find("could not read the call"), std::string::npos);
  EXPECT_TRUE(client->Describe("DEMO").reachable) << "a garbled payload ended the connection";
}

}  // namespace
