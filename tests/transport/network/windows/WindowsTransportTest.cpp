// The network transport built for Windows (Schannel over Winsock), run under Wine against the
// real sendrel-hostd: the right pin signs on over TLS 1.2 and gets an answer; a wrong pin, a
// wrong password and a server that is gone fail with the texts the Linux transport gives for
// the same scene, computed here in this process against the same server.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/ConsoleRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/HostdProcess.h"
#include "transport/network/NetworkTransport.h"
#include "transport/network/TlsConnection.h"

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

// What the Windows program printed: its "key: value" lines, and its exit code.
struct ProgramRun {
  int exitCode = -1;
  std::map<std::string, std::string> lines;
  std::string err;

  std::string operator[](const std::string& key) const {
    auto found = lines.find(key);
    return found == lines.end() ? std::string() : found->second;
  }
};

ProgramRun Parse(const testsupport::ConsoleResult& result) {
  ProgramRun run{result.exitCode, {}, result.err};
  std::istringstream out(result.out);
  for (std::string line; std::getline(out, line);) {
    if (const std::size_t colon = line.find(": "); colon != std::string::npos) {
      run.lines[line.substr(0, colon)] = line.substr(colon + 2);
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
    server_ = std::make_unique<testsupport::HostdProcess>(SENDREL_HOSTD);
    address_ = server_->address();
  }

  // The Windows program asked to describe the system, signing on with the password.
  ProgramRun RunOnWindows(const std::string& pin, const std::string& password) {
    std::vector<std::string> arguments{
        std::string(SENDREL_WINDOWS_BIN_DIR) + "/describe-over-network.exe", address_, kSystem,
        kUser};
    if (!pin.empty()) arguments.push_back(pin);
    testsupport::ConsoleResult result =
        testsupport::RunProgram(SENDREL_WINE, arguments, password + "\n");
    return Parse(result);
  }

  // What the Linux transport says to the same request.
  transport::SystemDescription DescribeOnLinux(const std::string& pin,
                                               const std::string& password) {
    transport::network::ConnectionSettings settings;
    settings.system = kSystem;
    std::string problem;
    settings.endpoint = *transport::network::ParseEndpoint(address_, &problem);
    settings.user = kUser;
    StaticPins pins(pin);
    StaticPassword passwords(password);
    transport::network::NetworkTransport network(settings, pins, passwords);
    return network.Describe(kSystem);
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

  static std::filesystem::path* prefix_;
  testsupport::TempHome home_;
  testsupport::ScopedEnvironment quiet_{"WINEDEBUG", "-all"};
  // No dialogs offering to install Mono or Gecko.
  testsupport::ScopedEnvironment noDialogs_{"WINEDLLOVERRIDES", "mscoree,mshtml="};
  testsupport::ScopedEnvironment prefixed_{"WINEPREFIX", prefix_->c_str()};
  std::unique_ptr<testsupport::HostdProcess> server_;
  std::string address_;
};

std::filesystem::path* WindowsTransport::prefix_ = nullptr;

TEST_F(WindowsTransport, TheRightPinSignsOnOverTls12AndGetsTheAnswerLinuxGets) {
  const std::string pin = FingerprintOnLinux();
  ASSERT_FALSE(pin.empty());
  ProgramRun run = RunOnWindows(pin, kPassword);
  ASSERT_EQ(run.exitCode, 0) << run["unreachable"] << run["connection"] << run.err;
  EXPECT_EQ(run["protocol"], "TLSv1.2");
  // The same SHA-256 of the certificate's DER in the same form, or no pin would ever match.
  EXPECT_EQ(run["certificate"], pin);
  transport::SystemDescription onLinux = DescribeOnLinux(pin, kPassword);
  ASSERT_TRUE(onLinux.reachable) << onLinux.failureText;
  EXPECT_EQ(run["release"], onLinux.release);
  EXPECT_EQ(run["ccsid"], std::to_string(onLinux.ccsid));
  EXPECT_EQ(run["pinned"], "") << "a pinned system is not pinned again";
}

TEST_F(WindowsTransport, WithoutAPinTheFirstSignOnPinsTheCertificateShown) {
  ProgramRun run = RunOnWindows("", kPassword);
  ASSERT_EQ(run.exitCode, 0) << run["unreachable"] << run.err;
  EXPECT_EQ(run["pinned"], FingerprintOnLinux());
}

TEST_F(WindowsTransport, AWrongPinIsRefusedWithTheTextLinuxGives) {
  ProgramRun run = RunOnWindows(kWrongPin, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run["unreachable"], HasSubstr("showed a certificate other than the one pinned"));
  EXPECT_EQ(run["unreachable"], DescribeOnLinux(kWrongPin, kPassword).failureText);
  EXPECT_EQ(run["pinned"], "");
}

TEST_F(WindowsTransport, AWrongPasswordIsRefusedAtSignOnWithTheTextLinuxGives) {
  const std::string pin = FingerprintOnLinux();
  ProgramRun run = RunOnWindows(pin, "wrong horse");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run["protocol"], "TLSv1.2") << "the connection itself stands";
  EXPECT_THAT(run["unreachable"], HasSubstr("refused the sign-on of " + std::string(kUser)));
  EXPECT_EQ(run["unreachable"], DescribeOnLinux(pin, "wrong horse").failureText);
}

// The words up to the system's own reason in parentheses, which each system words its way.
std::string WithoutReason(const std::string& text) { return text.substr(0, text.find(" (")); }

TEST_F(WindowsTransport, AServerThatIsGoneIsAConnectionFault) {
  const std::string pin = FingerprintOnLinux();
  ASSERT_EQ(server_->Stop(), 0);
  ProgramRun run = RunOnWindows(pin, kPassword);
  EXPECT_EQ(run.exitCode, 1);
  const std::string refused =
      "The system DEMO cannot be reached: the connection to " + address_ + " was refused";
  EXPECT_THAT(run["unreachable"], StartsWith(refused + " ("));
  EXPECT_EQ(WithoutReason(run["unreachable"]),
            WithoutReason(DescribeOnLinux(pin, kPassword).failureText));
  EXPECT_EQ(run["protocol"], "");
}

}  // namespace
