// The network transport built for Windows (Schannel over Winsock), run under Wine against the
// real sendrel-hostd: the right pin signs on over TLS 1.2 and gets an answer; calls whose
// request and reply span many TLS records come back as they do on Linux; a wrong pin, a wrong
// password, a server that is gone and waits past each time-out fail with the texts the Linux
// transport gives for the same scene, computed here in this process against the same server.
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "tests/simhost/QzlsolstRequest.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/HostdProcess.h"
#include "transport/network/NetworkTransport.h"
#include "transport/network/TlsConnection.h"
#include "transport/wire/Messages.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kSystem = "DEMO";
constexpr const char* kUser = "tester";
constexpr const char* kPassword = "right horse";
constexpr const char* kWrongPin =
    "00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:"
    "EE:FF";

// A file lock held for the object's lifetime.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path)
      : fd_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~FileLock() {
    if (fd_ >= 0) close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

// The Wine prefix every test of this program runs in. CTest runs the tests as processes of
// their own, at once; making a prefix takes seconds, so the first makes it under a lock and
// the others find it made.
std::filesystem::path SharedWinePrefix() {
  const char* scratch = std::getenv("SENDREL_TEST_TMP");
  const std::filesystem::path folder = std::filesystem::path(
      scratch != nullptr && *scratch != '\0' ? scratch : std::filesystem::temp_directory_path()) /
      "wine-network-transport";
  std::filesystem::create_directories(folder);
  const std::filesystem::path prefix = folder / "prefix";
  FileLock lock(folder / "lock");
  if (!std::filesystem::exists(folder / "made")) {
    testsupport::ScopedEnvironment at("WINEPREFIX", prefix.c_str());
    testsupport::ConsoleResult boot = testsupport::RunProgram(SENDREL_WINE, {"wineboot", "-i"});
    if (boot.exitCode != 0) ADD_FAILURE() << "wineboot failed: " << boot.err;
    if (boot.exitCode == 0) std::ofstream(folder / "made") << "made\n";
  }
  return prefix;
}

// What the Windows program printed: its "key: value" lines in order, and its exit code.
struct ProgramRun {
  int exitCode = -1;
  std::map<std::string, std::vector<std::string>> lines;
  std::string out;
  std::string err;

  // The first value of the key; empty when it printed none.
  std::string operator[](const std::string& key) const {
    auto found = lines.find(key);
    return found == lines.end() ? std::string() : found->second.front();
  }
  std::vector<std::string> All(const std::string& key) const {
    auto found = lines.find(key);
    return found == lines.end() ? std::vector<std::string>() : found->second;
  }
};

ProgramRun Parse(const testsupport::ConsoleResult& result) {
  ProgramRun run{result.exitCode, {}, result.out, result.err};
  std::istringstream out(result.out);
  for (std::string line; std::getline(out, line);) {
    if (const std::size_t colon = line.find(": "); colon != std::string::npos) {
      run.lines[line.substr(0, colon)].push_back(line.substr(colon + 2));
    }
  }
  return run;
}

class StaticPins : public transport::network::CertificatePins {
 public:
  explicit StaticPins(std::string pin) : pin_(std::move(pin)) {}
  std::string Pinned(const std::string&) override { return pin_; }
  std::optional<std::string> Pin(const std::string&, const std::string& fingerprint) override {
    pin_ = fingerprint;
    return std::nullopt;
  }

 private:
  std::string pin_;
};

class StaticPassword : public transport::network::PasswordSource {
 public:
  explicit StaticPassword(std::string password) : password_(std::move(password)) {}
  std::optional<std::string> Password(const std::string&, const std::string&,
                                      std::string*) override {
    return password_;
  }

 private:
  std::string password_;
};

// A loopback port that takes connections and never says a word: the TCP handshake completes
// in the kernel's backlog, the TLS handshake never does.
class SilentListener {
 public:
  SilentListener() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(listen(fd_, 4), 0);
    EXPECT_EQ(getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { close(fd_); }
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_;
  std::uint16_t port_ = 0;
};

class WindowsTransport : public testing::Test {
 protected:
  static void SetUpTestSuite() { prefix_ = new std::filesystem::path(SharedWinePrefix()); }
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }

  WindowsTransport() {
    auto added = testsupport::RunProgram(SENDREL_ADMIN, {"sim", "add-user", kSystem, kUser},
                                         std::string(kPassword) + "\n");
    EXPECT_EQ(added.exitCode, 0) << added.err;
  }

  // Starts sendrel-hostd with the options; the tests reach it at address_.
  void StartServer(std::vector<std::string> options = {}) {
    server_ = std::make_unique<testsupport::HostdProcess>(SENDREL_HOSTD, std::move(options));
    address_ = server_->address();
  }

  // The Windows program at address_ with the options, signing on with the password.
  ProgramRun RunOnWindows(const std::vector<std::string>& options, const std::string& password) {
    std::vector<std::string> arguments{std::string(SENDREL_WINDOWS_BIN_DIR) + "/network-probe.exe",
                                       address_, kSystem, kUser};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return Parse(testsupport::RunProgram(SENDREL_WINE, arguments, password + "\n"));
  }

  // The Linux transport to address_, as the Windows program makes its own.
  std::unique_ptr<transport::network::NetworkTransport> OnLinux(
      const std::string& pin, const std::string& password,
      std::chrono::milliseconds connectTimeout = std::chrono::seconds(5),
      std::chrono::milliseconds replyTimeout = std::chrono::seconds(30)) {
    transport::network::ConnectionSettings settings;
    settings.system = kSystem;
    std::string problem;
    settings.endpoint = *transport::network::ParseEndpoint(address_, &problem);
    settings.user = kUser;
    settings.connectTimeout = connectTimeout;
    settings.replyTimeout = replyTimeout;
    pins_ = std::make_unique<StaticPins>(pin);
    passwords_ = std::make_unique<StaticPassword>(password);
    return std::make_unique<transport::network::NetworkTransport>(settings, *pins_, *passwords_);
  }

  // The fingerprint the Linux TLS connection computes for the server's certificate.
  std::string FingerprintOnLinux() {
    transport::network::Fault fault;
    std::string problem;
    auto connection = transport::network::TlsConnection::Open(
        *transport::network::ParseEndpoint(address_, &problem),
        transport::network::Deadline(std::chrono::seconds(5)), &fault);
    EXPECT_TRUE(connection) << fault.detail;
    return connection ? connection->PeerFingerprint() : std::string();
  }

  // A file of the home holding the encoded request, for the Windows program to read, and the
  // name of the file it writes the reply to: both as Wine names them (drive Z: is the root).
  std::vector<std::string> CallOptions(const transport::CallRequest& request,
                                       const std::string& name) {
    const std::filesystem::path requestFile = home_.path() / (name + ".request");
    const transport::Bytes payload = transport::wire::EncodeCallRequest(request);
    std::ofstream(requestFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(payload.data()),
               static_cast<std::streamsize>(payload.size()));
    return {"--call", "Z:" + requestFile.string(), "Z:" + ReplyFile(name).string()};
  }

  std::filesystem::path ReplyFile(const std::string& name) const {
    return home_.path() / (name + ".reply");
  }

  // The reply the Windows program wrote for the call of that name.
  transport::CallReply ReplyOnWindows(const std::string& name) {
    std::ifstream in(ReplyFile(name), std::ios::binary);
    const transport::Bytes payload{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
    transport::wire::Decoded<transport::CallReply> reply =
        transport::wire::DecodeCallReply(payload);
    EXPECT_TRUE(reply.ok()) << name << ": " << reply.error;
    return reply.ok() ? *reply.value : transport::CallReply{};
  }

  static std::filesystem::path* prefix_;
  testsupport::TempHome home_;
  testsupport::ScopedEnvironment quiet_{"WINEDEBUG", "-all"};
  // No dialogs offering to install Mono or Gecko.
  testsupport::ScopedEnvironment noDialogs_{"WINEDLLOVERRIDES", "mscoree,mshtml="};
  testsupport::ScopedEnvironment prefixed_{"WINEPREFIX", prefix_->c_str()};
  std::unique_ptr<testsupport::HostdProcess> server_;
  std::string address_;
  std::unique_ptr<StaticPins> pins_;
  std::unique_ptr<StaticPassword> passwords_;
};

std::filesystem::path* WindowsTransport::prefix_ = nullptr;

TEST_F(WindowsTransport, TheRightPinSignsOnOverTls12AndGetsTheAnswerLinuxGets) {
  StartServer();
  const std::string pin = FingerprintOnLinux();
  ASSERT_FALSE(pin.empty());
  ProgramRun run = RunOnWindows({"--pin", pin}, kPassword);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run["protocol"], "TLSv1.2");
  // The same SHA-256 of the certificate's DER in the same form, or no pin would ever match.
  EXPECT_EQ(run["certificate"], pin);
  const transport::SystemDescription onLinux = OnLinux(pin, kPassword)->Describe(kSystem);
  ASSERT_TRUE(onLinux.reachable) << onLinux.failureText;
  EXPECT_EQ(run["release"], onLinux.release);
  EXPECT_EQ(run["ccsid"], std::to_string(onLinux.ccsid));
  EXPECT_EQ(run["pinned"], "") << "a pinned system is not pinned again";
}

TEST_F(WindowsTransport, WithoutAPinTheFirstSignOnPinsTheCertificateShown) {
  StartServer();
  ProgramRun run = RunOnWindows({}, kPassword);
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

  ProgramRun run = RunOnWindows(options, kPassword);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run["connections"], "1");

  auto onLinux = OnLinux(pin, kPassword);
  std::vector<std::string> outcomesOnLinux;
  for (const auto& [name, request] : {std::pair{"large", &std::as_const(large)}, std::pair{"small", &small}}) {
    SCOPED_TRACE(name);
    const transport::CallReply onWindows = ReplyOnWindows(name);
    const transport::CallReply expected = onLinux->Call(*request);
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
  ProgramRun run = RunOnWindows({"--pin", kWrongPin}, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run["unreachable"], HasSubstr("showed a certificate other than the one pinned"));
  EXPECT_EQ(run["unreachable"], OnLinux(kWrongPin, kPassword)->Describe(kSystem).failureText);
  EXPECT_EQ(run["pinned"], "");
}

TEST_F(WindowsTransport, AWrongPasswordIsRefusedAtSignOnWithTheTextLinuxGives) {
  StartServer();
  const std::string pin = FingerprintOnLinux();
  ProgramRun run = RunOnWindows({"--pin", pin}, "wrong horse");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run["protocol"], "TLSv1.2") << "the connection itself stands";
  EXPECT_THAT(run["unreachable"], HasSubstr("refused the sign-on of " + std::string(kUser)));
  EXPECT_EQ(run["unreachable"], OnLinux(pin, "wrong horse")->Describe(kSystem).failureText);
}

// The words up to the system's own reason in parentheses, which each system words its way.
std::string WithoutReason(const std::string& text) { return text.substr(0, text.find(" (")); }

TEST_F(WindowsTransport, AServerThatIsGoneIsAConnectionFault) {
  StartServer();
  const std::string pin = FingerprintOnLinux();
  ASSERT_EQ(server_->Stop(), 0);
  ProgramRun run = RunOnWindows({"--pin", pin}, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  const std::string refused =
      "The system DEMO cannot be reached: the connection to " + address_ + " was refused";
  EXPECT_THAT(run["unreachable"], StartsWith(refused + " ("));
  EXPECT_EQ(WithoutReason(run["unreachable"]),
            WithoutReason(OnLinux(pin, kPassword)->Describe(kSystem).failureText));
  EXPECT_EQ(run["protocol"], "");
}

TEST_F(WindowsTransport, AHandshakeThatNeverComesEndsAtTheConnectTimeOut) {
  SilentListener silent;
  address_ = silent.address();
  ProgramRun run = RunOnWindows({"--connect-timeout", "700"}, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run["unreachable"], HasSubstr("within the connect time-out of 700 ms"));
  EXPECT_EQ(run["unreachable"],
            OnLinux("", kPassword, std::chrono::milliseconds(700))->Describe(kSystem).failureText);
}

TEST_F(WindowsTransport, AReplyThatNeverComesEndsAtTheReplyTimeOut) {
  StartServer({"--hold-calls", "3000"});
  const std::string pin = FingerprintOnLinux();
  const transport::CallRequest list = hostbytes::ListCall().Build();
  std::vector<std::string> options = CallOptions(list, "list");
  options.insert(options.end(), {"--pin", pin, "--reply-timeout", "500"});
  ProgramRun run = RunOnWindows(options, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run["call"], "unreachable");
  EXPECT_THAT(run["unreachable"], HasSubstr("within the reply time-out of 500 ms"));
  const transport::CallReply onLinux =
      OnLinux(pin, kPassword, std::chrono::seconds(5), std::chrono::milliseconds(500))->Call(list);
  EXPECT_EQ(run["unreachable"], onLinux.failureText);
}

}  // namespace
