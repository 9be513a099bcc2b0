// The network transport built for Windows, run under Wine against the test host server in this
// process, which can offer chosen TLS suites and strike with a fault at a chosen request: the
// suites Linux refuses are refused, by Wine's TLS or by the connection itself; a connection the
// server closed after a reply is made again for the next call; and a reply cut short or records
// that are no TLS fail with the texts the Linux transport gives for the same fault.
#include <openssl/tls1.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"
#include "tests/simhost/QzlsolstRequest.h"
#include "tests/support/network/FrameServer.h"
#include "tests/support/network/HostFrameHandler.h"
#include "tests/transport/network/windows/WineProbe.h"

namespace winnet {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testsupport::FaultPoint;
using testsupport::ServerFault;
using transport::wire::FrameKind;

// Closes every connection right after the handshake.
class HandshakeOnly : public testsupport::ConnectionHandler {
 public:
  std::optional<transport::wire::Frame> Handle(const transport::wire::Frame&) override {
    return std::nullopt;
  }
};

class WindowsTransportFaults : public WineProbeTest {
 protected:
  // Serves the simulated host of the test's home.
  void StartServer() {
    server_ = std::make_unique<testsupport::FrameServer>(
        testsupport::HostFrameHandler::Factory(inProcess_, kUser, kPassword));
    address_ = server_->address();
  }

  // The probe making the call `count` times on one transport.
  ProbeRun CallOnWindows(const transport::CallRequest& request, int count = 1) {
    std::vector<std::string> options{"--pin", server_->fingerprint()};
    for (int i = 0; i < count; ++i) {
      const std::vector<std::string> call = CallOptions(request, "call" + std::to_string(i));
      options.insert(options.end(), call.begin(), call.end());
    }
    return RunOnWindows(options, kPassword);
  }

  simhost::SimulatedHost host_;
  simhost::InProcessTransport inProcess_{host_};
  std::unique_ptr<testsupport::FrameServer> server_;
};

// A TLS 1.2 server whose suites are not forward-secret AEAD is not spoken to, and the texts show
// which layer refused. Wine's TLS takes a CBC suite with SHA-1 through the handshake (it ignores
// the credentials' refused ciphers), so the connection's own check refuses it; it never offers a
// CBC suite with a SHA-2 MAC, so a server with only those fails in the handshake itself. AEAD
// suites on the same server connect: Wine names GCM's mode, and nothing of ChaCha20-Poly1305.
TEST_F(WindowsTransportFaults, RefusesTls12SuitesWithoutForwardSecrecyOrAead) {
  enum class Outcome { Connects, RefusedByTheConnection, RefusedByWinesTls };
  struct Case {
    const char* suites;
    Outcome outcome;
  };
  const Case cases[] = {
      {"ECDHE-ECDSA-AES128-SHA", Outcome::RefusedByTheConnection},
      {"ECDHE-ECDSA-AES128-SHA256", Outcome::RefusedByWinesTls},
      {"ECDHE-ECDSA-AES256-SHA384", Outcome::RefusedByWinesTls},
      {"ECDHE-ECDSA-AES128-GCM-SHA256", Outcome::Connects},
      {"ECDHE-ECDSA-CHACHA20-POLY1305", Outcome::Connects},
  };
  constexpr const char* kOwnRefusal = "the server's suite has no authenticated encryption";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.suites);
    testsupport::FrameServer server([] { return std::make_unique<HandshakeOnly>(); },
                                    testsupport::MakeServerContext(TLS1_2_VERSION, test.suites));
    address_ = server.address();
    ProbeRun run = RunOnWindows({}, kPassword);
    if (test.outcome == Outcome::Connects) {
      EXPECT_EQ(run["connection"], "");
      EXPECT_EQ(run["protocol"], "TLSv1.2");
      EXPECT_EQ(run["certificate"], server.fingerprint());
      continue;
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run["protocol"], "") << run["connection"];
    const std::string failed =
        "The system DEMO cannot be reached: the TLS handshake with " + address_ + " failed";
    if (test.outcome == Outcome::RefusedByTheConnection) {
      EXPECT_EQ(run["connection"], failed + " (" + kOwnRefusal + ").");
    } else {
      EXPECT_THAT(run["connection"], StartsWith(failed + " ("));
      EXPECT_THAT(run["connection"], Not(HasSubstr(kOwnRefusal)));
    }
  }
}

TEST_F(WindowsTransportFaults, AConnectionTheServerClosedAfterAReplyIsMadeAgain) {
  StartServer();
  server_->SetFault({FrameKind::CallRequest, "", 1, ServerFault::CloseAfterReply});
  ProbeRun run = CallOnWindows(hostbytes::ListCall().Build(), 2);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.All("call"), (std::vector<std::string>{"completed", "completed"}));
  EXPECT_EQ(run["connections"], "2");
  EXPECT_EQ(server_->connectionsAccepted(), 3);  // the probe's first look, then two
}

// Each fault strikes the first call; the Linux transport meets the same fault after it.
TEST_F(WindowsTransportFaults, FaultsInTheReplyGetTheTextsLinuxGives) {
  struct Case {
    ServerFault fault;
    std::string text;
  };
  const Case cases[] = {
      {ServerFault::CutReplyShort, "was lost in the middle of the reply to the call of "
                                   "QSYS/QZLSOLST"},
      {ServerFault::GarbleRecord, "sent a garbled reply to the call of QSYS/QZLSOLST"},
      {ServerFault::DropReply, "was lost after the call of QSYS/QZLSOLST was sent, before any "
                               "reply"},
  };
  const transport::CallRequest list = hostbytes::ListCall().Build();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    StartServer();
    server_->SetFault({FrameKind::CallRequest, "", 1, test.fault});
    ProbeRun run = CallOnWindows(list);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run["call"], "unreachable");
    server_->SetFault({FrameKind::CallRequest, "", 1, test.fault});
    const transport::CallReply onLinux = OnLinux(server_->fingerprint(), kPassword).Call(list);
    EXPECT_THAT(onLinux.failureText, HasSubstr(test.text));
    EXPECT_EQ(WithoutReason(run["unreachable"]), WithoutReason(onLinux.failureText));
  }
}

}  // namespace
}  // namespace winnet
