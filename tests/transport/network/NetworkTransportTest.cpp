// The network transport end to end in one process: the envelope over TLS to the test host
// server, one connection per run, certificates pinned at first use, sign-on, time-outs, and a
// connection made again after a failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include "tests/simhost/QzlsolstRequest.h"
#include "tests/support/network/SilentListener.h"
#include "tests/transport/network/NetworkTransportFixture.h"
#include "transport/network/TlsConnection.h"
#include "transport/wire/WireFormat.h"

namespace nettest {
namespace {

using testing::HasSubstr;
using testsupport::FaultPoint;
using testsupport::ServerFault;
using transport::CallReply;
using transport::wire::FrameKind;

TEST_F(NetworkTransportTest, CallsAnswerAsTheEmbeddedHostDoesOverOneConnection) {
  auto server = StartServer();
  auto network = Transport(Settings(server->port()));

  const transport::SystemDescription described = network->Describe("DEMO");
  // Both transports answer from the same simulated host, so what the in-process one returns is the
  // expected value and no release or CCSID is written down here.
  const transport::SystemDescription expected = inProcess_.Describe("DEMO");
  ASSERT_TRUE(described.reachable) << described.failureText;
  EXPECT_EQ(described.release, expected.release);
  EXPECT_EQ(described.ccsid, expected.ccsid);

  const transport::CallRequest list = hostbytes::ListCall().Build();
  const CallReply overNetwork = network->Call(list);
  const CallReply inProcess = inProcess_.Call(list);
  ASSERT_EQ(overNetwork.status, CallReply::Status::Completed) << overNetwork.failureText;
  EXPECT_EQ(overNetwork.outputs, inProcess.outputs);

  // A rejection is an answer from the host, not a fault of the connection: it must carry the
  // host's own text and leave the connection in use.
  transport::CallRequest unknown{"DEMO", "QSYS/NOSUCH", {}};
  const CallReply rejected = network->Call(unknown);
  EXPECT_EQ(rejected.status, CallReply::Status::Rejected);
  EXPECT_EQ(rejected.failureText, inProcess_.Call(unknown).failureText);

  // One Describe and two Calls, the rejected one among them, share a single connection, so there
  // is one sign-on and one question for the password.
  EXPECT_EQ(server->connectionsAccepted(), 1);
  EXPECT_EQ(server->handled(FrameKind::SignOnRequest), 1);
  EXPECT_EQ(passwords_.asked, 1);
}

TEST_F(NetworkTransportTest, TheFirstCertificateIsPinnedAndAnotherOneIsRefused) {
  auto first = StartServer();
  // The transport is gone after this line, but the pin stays in pins_, which the fixture owns and
  // hands to each transport it makes.
  ASSERT_TRUE(Transport(Settings(first->port()))->Describe("DEMO").reachable);
  EXPECT_EQ(pins_.Pinned("DEMO"), first->fingerprint());

  auto second = StartServer();  // a new key: the system now shows another certificate
  // Pins are looked up by system name, not by address, so the second server's different port does
  // not make this a first use.
  const transport::SystemDescription refused = Transport(Settings(second->port()))->Describe("DEMO");
  EXPECT_FALSE(refused.reachable);
  EXPECT_THAT(refused.failureText, HasSubstr("DEMO"));
  EXPECT_THAT(refused.failureText, HasSubstr("pinned SHA-256 " + first->fingerprint()));
  EXPECT_THAT(refused.failureText, HasSubstr("shown SHA-256 " + second->fingerprint()));
  EXPECT_THAT(refused.failureText, HasSubstr("sendrel-admin connection forget-certificate DEMO"));
  // The password never went to the server with the other certificate.
  EXPECT_EQ(second->handled(FrameKind::SignOnRequest), 0);

  // With the pin gone, the next connection is a first use again and pins the second server's
  // certificate.
  pins_.pins.clear();
  EXPECT_TRUE(Transport(Settings(second->port()))->Describe("DEMO").reachable);
  EXPECT_EQ(pins_.Pinned("DEMO"), second->fingerprint());
}

struct SignOnCase {
  const char* name;
  const char* user;
  std::optional<std::string> password;
  const char* expected;  // in the failure text
};

TEST_F(NetworkTransportTest, ARefusedSignOnNamesTheSystemAndPinsNothing) {
  auto server = StartServer();
  // A wrong password and an unknown user expect the same refusal text, so the answer does not
  // reveal which user profiles exist. The last two cases lack something to sign on with.
  const SignOnCase cases[] = {
      {"wrong password", kUser, "not-the-password", testsupport::kSignOnRefusal},
      {"unknown user", "NOBODY", kPassword, testsupport::kSignOnRefusal},
      {"no password", kUser, std::nullopt, "there is no password (none was given)"},
      {"no user", "", kPassword, "no user profile is set"},
  };
  for (const SignOnCase& c : cases) {
    SCOPED_TRACE(c.name);
    passwords_.password = c.password;
    auto settings = Settings(server->port());
    settings.user = c.user;
    // Each case gets a transport of its own, so no password held from an earlier case can affect
    // the next.
    const transport::SystemDescription refused = Transport(settings)->Describe("DEMO");
    EXPECT_FALSE(refused.reachable);
    EXPECT_THAT(refused.failureText, HasSubstr("DEMO"));
    EXPECT_THAT(refused.failureText, HasSubstr(c.expected));
  }
  // The pin must wait for an accepted sign-on. If it were stored at the handshake, one of these
  // failed attempts would already have fixed the certificate for DEMO.
  EXPECT_TRUE(pins_.pins.empty());
}

TEST_F(NetworkTransportTest, ARefusedPasswordIsAskedForAgainButAnAcceptedOneIsNot) {
  auto server = StartServer();
  auto network = Transport(Settings(server->port()));
  passwords_.password = "wrong";
  EXPECT_FALSE(network->Describe("DEMO").reachable);
  passwords_.password = kPassword;
  ASSERT_TRUE(network->Describe("DEMO").reachable);
  // One question brought the wrong password and one the right one. Had the transport kept the
  // refused password, the second Describe would have failed without asking.
  EXPECT_EQ(passwords_.asked, 2);

  // A connection lost after a reply is made again and signs on with the password in hand.
  server->SetFault({FrameKind::DescribeRequest, "", 1, ServerFault::CloseAfterReply});
  // The first Describe still gets its reply, and the server closes afterwards. The second finds
  // the connection lost and has to make another.
  ASSERT_TRUE(network->Describe("DEMO").reachable);
  ASSERT_TRUE(network->Describe("DEMO").reachable);
  // Three connections: the one whose sign-on was refused, the one that was accepted, and the one
  // made after the server closed.
  EXPECT_EQ(network->connectionsMade(), 3);
  EXPECT_EQ(passwords_.asked, 2);
}

TEST_F(NetworkTransportTest, AFailedCallLeavesTheNextOneANewConnection) {
  auto server = StartServer();
  auto network = Transport(Settings(server->port()));
  server->SetFault({FrameKind::DescribeRequest, "", 1, ServerFault::DropReply});
  // The very first request loses its reply, and the loss is reported to the caller instead of
  // being hidden by a repeat. The transport itself stays usable: the next Describe brings the
  // server's count to two connections.
  const transport::SystemDescription lost = network->Describe("DEMO");
  EXPECT_FALSE(lost.reachable);
  EXPECT_THAT(lost.failureText, HasSubstr("The connection to the system DEMO at 127.0.0.1:"));
  EXPECT_TRUE(network->Describe("DEMO").reachable);
  EXPECT_EQ(server->connectionsAccepted(), 2);
}

TEST_F(NetworkTransportTest, ARequestThatChangesNothingIsRepeatedOnANewConnectionAChangeNever) {
  auto server = StartServer();
  auto network = Transport(Settings(server->port()));
  // This answered request makes the connection a reused one, which is the situation the repeat
  // below is meant for.
  ASSERT_TRUE(network->Describe("DEMO").reachable);

  // The reused connection closes as the request arrives: asked again on a new one.
  server->SetFault({FrameKind::DescribeRequest, "", 1, ServerFault::DropRequest});
  EXPECT_TRUE(network->Describe("DEMO").reachable);
  EXPECT_EQ(server->connectionsAccepted(), 2);
  // A dropped request does not count as handled, so the two are the first Describe and the
  // repeated one.
  EXPECT_EQ(server->handled(FrameKind::DescribeRequest), 2);

  // A change is sent once: the host may have run it.
  server->SetFault({FrameKind::CallRequest, "QSYS/QZLSRMS", 1, ServerFault::DropRequest});
  const CallReply lost = network->Call({"DEMO", "QSYS/QZLSRMS", {}});
  EXPECT_EQ(lost.status, CallReply::Status::Unreachable);
  EXPECT_THAT(lost.failureText, HasSubstr("The host may have made the change"));
  // Zero shows that no second copy was sent: a repeat on a new connection would have been handled
  // and counted. The unchanged connection count below says the same.
  EXPECT_EQ(server->handled(FrameKind::CallRequest), 0);
  EXPECT_EQ(server->connectionsAccepted(), 2);
}

TEST_F(NetworkTransportTest, AReplyThatDoesNotComeEndsAtTheReplyTimeout) {
  auto server = StartServer();
  auto settings = Settings(server->port());
  // Shortened from the fixture's 5000 ms to keep the test quick. The expected failure text names
  // this figure, so the two must change together.
  settings.replyTimeout = std::chrono::milliseconds(200);
  auto network = Transport(settings);
  // The server would answer after a minute; the transport gives up long before it writes.
  server->SetFault({FrameKind::CallRequest, "", 1, ServerFault::DelayReply, std::chrono::minutes(1)});
  const CallReply reply = network->Call(hostbytes::ListCall().Build());
  // A time-out gives the same status as a lost connection, although connecting and signing on both
  // succeeded.
  EXPECT_EQ(reply.status, CallReply::Status::Unreachable);
  EXPECT_THAT(reply.failureText,
              HasSubstr("did not answer QSYS/QZLSOLST within the reply time-out of 200 ms"));
  // The request did reach the server, so it was the wait for the reply that ended. A second
  // attempt after the time-out would have made this 2.
  EXPECT_EQ(server->handled(FrameKind::CallRequest), 1);
}

using testsupport::SilentListener;

TEST_F(NetworkTransportTest, ConnectionFaultsSayWhatHappened) {
  std::uint16_t closedPort = 0;
  {
    // The listener lives only to the end of this block. Its port number outlives it, giving an
    // address where nothing listens any more and a connection is refused.
    SilentListener gone;
    closedPort = gone.port();
  }
  // This one must outlive the loop: it lets the client connect but never answers the TLS
  // handshake, so the connect time-out has to cover the handshake as well.
  SilentListener silent;
  struct Case {
    const char* name;
    transport::network::Endpoint endpoint;
    const char* expected;
  };
  const Case cases[] = {
      {"refused", {"127.0.0.1", closedPort}, "cannot be reached: the connection to 127.0.0.1:"},
      {"no TLS", {"127.0.0.1", silent.port()},
       "within the connect time-out of 300 ms (no TLS handshake)"},
      {"no such host", {"no-such-host.invalid", 4711}, "its address no-such-host.invalid:4711 does not resolve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Port 0 is never used, as the next line replaces the whole endpoint.
    auto settings = Settings(0);
    settings.endpoint = c.endpoint;
    settings.connectTimeout = std::chrono::milliseconds(300);
    const transport::SystemDescription failed = Transport(settings)->Describe("DEMO");
    EXPECT_FALSE(failed.reachable);
    EXPECT_THAT(failed.failureText, HasSubstr("The system DEMO"));
    EXPECT_THAT(failed.failureText, HasSubstr(c.expected));
  }
  // All three cases fail before sign-on, and the password is not asked for until a connection
  // stands.
  EXPECT_EQ(passwords_.asked, 0);
}

// A server for handshakes only: it closes each connection at its first request.
struct Closing : testsupport::ConnectionHandler {
  std::optional<transport::wire::Frame> Handle(const transport::wire::Frame&) override {
    return std::nullopt;
  }
};
std::unique_ptr<testsupport::ConnectionHandler> HandshakesOnly() { return std::make_unique<Closing>(); }

TEST(TlsConnection, PrefersTls13AndTakesTls12WhenThatIsAllTheServerSpeaks) {
  // The first value is the highest version the server offers. With 0 there is no ceiling and both
  // sides settle on TLS 1.3; with TLS1_2_VERSION the client has to come down to 1.2.
  const std::pair<int, const char*> cases[] = {{0, "TLSv1.3"}, {TLS1_2_VERSION, "TLSv1.2"}};
  for (const auto& [maxVersion, protocol] : cases) {
    testsupport::FrameServer server(&HandshakesOnly, testsupport::MakeServerContext(maxVersion));
    transport::network::Fault fault;
    auto connection = transport::network::TlsConnection::Open(
        {"127.0.0.1", server.port()}, transport::network::Deadline(std::chrono::seconds(5)), &fault);
    ASSERT_NE(connection, nullptr) << fault.detail;
    EXPECT_EQ(connection->Protocol(), protocol);
    // Open takes no pins and compares none; it only reports the fingerprint of the certificate
    // shown, which here must be the server's own.
    EXPECT_EQ(connection->PeerFingerprint(), server.fingerprint());
  }
}

// A TLS 1.2 server that offers no forward-secret AEAD suite is not spoken to.
TEST(TlsConnection, RefusesTls12SuitesWithoutForwardSecrecyOrAead) {
  // Both suites have an ephemeral key exchange but use CBC with a separate MAC, so it is the
  // missing AEAD that rules them out.
  for (const char* suites : {"ECDHE-ECDSA-AES128-SHA", "ECDHE-ECDSA-AES256-SHA384"}) {
    SCOPED_TRACE(suites);
    // The ceiling of TLS 1.2 is needed: OpenSSL's cipher list does not govern TLS 1.3 suites, so
    // without it the two sides would agree on 1.3 and the connection would open.
    testsupport::FrameServer server(&HandshakesOnly,
                                    testsupport::MakeServerContext(TLS1_2_VERSION, suites));
    transport::network::Fault fault;
    auto connection = transport::network::TlsConnection::Open(
        {"127.0.0.1", server.port()}, transport::network::Deadline(std::chrono::seconds(5)), &fault);
    EXPECT_EQ(connection, nullptr);
    // A null connection alone could also mean an unreachable server; the fault kind shows that TLS
    // was the reason.
    EXPECT_EQ(fault.kind, transport::network::FaultKind::TlsFailed) << fault.detail;
  }
}

}  // namespace
}  // namespace nettest
