// The network transport built for Windows (Schannel over Winsock), run under Wine against the
// real sendrel-hostd: the right pin signs on over TLS 1.2 and gets an answer; calls whose
// request and reply span many TLS records come back as they do on Linux; a wrong pin, a wrong
// password, a server that is gone and waits past each time-out fail with the texts the Linux
// transport gives for the same scene, computed here in this process against the same server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/simhost/QzlsolstRequest.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/network/HostdProcess.h"
#include "tests/support/network/SilentListener.h"
#include "tests/transport/network/windows/WineProbe.h"

namespace winnet {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kWrongPin =
    "00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:"
    "EE:FF";

class WindowsTransport : public WineProbeTest {
 protected:
  WindowsTransport() {
    auto added = testsupport::RunProgram(SENDREL_ADMIN, {"sim", "add-user", kSystem, kUser},
                                         std::string(kPassword) + "\n");
    EXPECT_EQ(added.exitCode, 0) << added.err;
  }

  // Starts sendrel-hostd with the options; the probe reaches it at address_.
  void StartServer(std::vector<std::string> options = {}) {
    server_ = std::make_unique<testsupport::HostdProcess>(SENDREL_HOSTD, std::move(options));
    address_ = server_->Address();
  }

  std::unique_ptr<testsupport::HostdProcess> server_;
};

TEST_F(WindowsTransport, TheRightPinSignsOnOverTls12AndGetsTheAnswerLinuxGets) {
  StartServer();
  const std::string pin = FingerprintOnLinux();
  ASSERT_FALSE(pin.empty());
  ProbeRun run = RunOnWindows({"--pin", pin}, kPassword);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run["protocol"], "TLSv1.2");
  // The same SHA-256 of the certificate's DER in the same form, or no pin would ever match.
  EXPECT_EQ(run["certificate"], pin);
  const transport::SystemDescription onLinux = OnLinux(pin, kPassword).Describe(kSystem);
  ASSERT_TRUE(onLinux.reachable) << onLinux.failureText;
  EXPECT_EQ(run["release"], onLinux.release);
  EXPECT_EQ(run["ccsid"], std::to_string(onLinux.ccsid));
  EXPECT_EQ(run["pinned"], "") << "a pinned system is not pinned again";
}

TEST_F(WindowsTransport, WithoutAPinTheFirstSignOnPinsTheCertificateShown) {
  StartServer();
  ProbeRun run = RunOnWindows({}, kPassword);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run["pinned"], FingerprintOnLinux());
}

// A request of many records one way and a reply of many records the other (the error area
// goes out large and comes back as large), each record split across reads, then a small call
// on the connection that stayed open: the bytes come back as on Linux.
TEST_F(WindowsTransport, CallsOfManyRecordsEachWayComeBackAsOnLinux) {
  StartServer();
  const std::string pin = FingerprintOnLinux();
  transport::CallRequest large = hostbytes::ListCall().Build();
  constexpr std::size_t kErrorArea = 5;
  large.parameters[kErrorArea].data.resize(200 * 1024, 0x40);
  const transport::CallRequest small = hostbytes::ListCall().Build();
  std::vector<std::string> options = CallOptions(large, "large");
  const std::vector<std::string> smallOptions = CallOptions(small, "small");
  options.insert(options.end(), smallOptions.begin(), smallOptions.end());
  options.insert(options.end(), {"--pin", pin});

  ProbeRun run = RunOnWindows(options, kPassword);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run["connections"], "1");

  transport::network::NetworkTransport& onLinux = OnLinux(pin, kPassword);
  std::vector<std::string> outcomesOnLinux;
  for (const auto& [name, request] : {std::pair{"large", &std::as_const(large)}, std::pair{"small", &small}}) {
    SCOPED_TRACE(name);
    const transport::CallReply onWindows = ReplyOnWindows(name);
    const transport::CallReply expected = onLinux.Call(*request);
    outcomesOnLinux.push_back(transport::OutcomeName(expected.status));
    EXPECT_EQ(onWindows.status, expected.status) << expected.failureText;
    ASSERT_EQ(onWindows.outputs.size(), request->parameters.size());
    ASSERT_EQ(expected.outputs.size(), request->parameters.size());
    // The list information carries the time of the call; the receiver and error area do not.
    EXPECT_TRUE(onWindows.outputs[0] == expected.outputs[0]) << "the receivers differ";
    EXPECT_EQ(onWindows.outputs[kErrorArea].size(), request->parameters[kErrorArea].data.size());
    EXPECT_TRUE(onWindows.outputs[kErrorArea] == expected.outputs[kErrorArea]);
    ASSERT_EQ(onWindows.messages.size(), expected.messages.size());
    for (std::size_t i = 0; i < expected.messages.size(); ++i) {
      EXPECT_EQ(onWindows.messages[i].id, expected.messages[i].id);
    }
  }
  EXPECT_EQ(run.All("call"), outcomesOnLinux);
  EXPECT_EQ(outcomesOnLinux.back(), "completed");
}

TEST_F(WindowsTransport, AWrongPinIsRefusedWithTheTextLinuxGives) {
  StartServer();
  ProbeRun run = RunOnWindows({"--pin", kWrongPin}, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run["unreachable"], HasSubstr("showed a certificate other than the one pinned"));
  EXPECT_EQ(run["unreachable"], OnLinux(kWrongPin, kPassword).Describe(kSystem).failureText);
  EXPECT_EQ(run["pinned"], "");
}

TEST_F(WindowsTransport, AWrongPasswordIsRefusedAtSignOnWithTheTextLinuxGives) {
  StartServer();
  const std::string pin = FingerprintOnLinux();
  ProbeRun run = RunOnWindows({"--pin", pin}, "wrong horse");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run["protocol"], "TLSv1.2") << "the connection itself stands";
  EXPECT_THAT(run["unreachable"], HasSubstr("refused the sign-on of " + std::string(kUser)));
  EXPECT_EQ(run["unreachable"], OnLinux(pin, "wrong horse").Describe(kSystem).failureText);
}

TEST_F(WindowsTransport, AServerThatIsGoneIsAConnectionFault) {
  StartServer();
  const std::string pin = FingerprintOnLinux();
  ASSERT_EQ(server_->Stop(), 0);
  ProbeRun run = RunOnWindows({"--pin", pin}, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  const std::string refused =
      "The system DEMO cannot be reached: the connection to " + address_ + " was refused";
  EXPECT_THAT(run["unreachable"], StartsWith(refused + " ("));
  EXPECT_EQ(WithoutReason(run["unreachable"]),
            WithoutReason(OnLinux(pin, kPassword).Describe(kSystem).failureText));
  EXPECT_EQ(run["protocol"], "");
}

TEST_F(WindowsTransport, AHandshakeThatNeverComesEndsAtTheConnectTimeOut) {
  testsupport::SilentListener silent;
  address_ = "127.0.0.1:" + std::to_string(silent.port());
  ProbeRun run = RunOnWindows({"--connect-timeout", "700"}, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run["unreachable"], HasSubstr("within the connect time-out of 700 ms"));
  EXPECT_EQ(run["unreachable"],
            OnLinux("", kPassword, std::chrono::milliseconds(700)).Describe(kSystem).failureText);
}

TEST_F(WindowsTransport, AReplyThatNeverComesEndsAtTheReplyTimeOut) {
  StartServer({"--hold-calls", "3000"});
  const std::string pin = FingerprintOnLinux();
  const transport::CallRequest list = hostbytes::ListCall().Build();
  std::vector<std::string> options = CallOptions(list, "list");
  options.insert(options.end(), {"--pin", pin, "--reply-timeout", "500"});
  ProbeRun run = RunOnWindows(options, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run["call"], "unreachable");
  EXPECT_THAT(run["unreachable"], HasSubstr("within the reply time-out of 500 ms"));
  const transport::CallReply onLinux =
      OnLinux(pin, kPassword, std::chrono::seconds(5), std::chrono::milliseconds(500)).Call(list);
  EXPECT_EQ(run["unreachable"], onLinux.failureText);
}

}  // namespace
}  // namespace winnet
