// The server's TLS: key and certificate made once, owner-only, the fingerprint clients see
// the one the server logs, a key that others may read refused, and the protocol floor: TLS
// 1.3 by preference, 1.2 only with forward-secret AEAD suites, nothing older.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/hostd/HostdFixture.h"
#include "tests/support/ConsoleRun.h"

namespace {

namespace fs = std::filesystem;

class IdentityTest : public HostdFixture {
 protected:
  fs::path StateFolder() const { return home_.path() / "hostd"; }

  // The fingerprint the server logged at its start.
  std::string LoggedFingerprint() const {
    const std::string marker = "certificate SHA-256 fingerprint ";
    std::string log = server_->Log();
    // Takes the first line with the marker; the length is the distance to the line's end less the
    // marker, which leaves the fingerprint alone.
    std::size_t at = log.find(marker);
    if (at == std::string::npos) return "";
    return log.substr(at + marker.size(), log.find('\n', at) - at - marker.size());
  }

  // The ASSERT leaves only this helper, so a test goes on after a bad exit code, with the failure
  // recorded.
  void Stop() {
    server_->Signal(SIGTERM);
    ASSERT_EQ(server_->Wait(), 0);
  }
};

// Both starts share one home: the first must make the pair, the second must load it and show the
// same fingerprint.
TEST_F(IdentityTest, KeyAndCertificateAreMadeOnceReadableByTheOwnerOnly) {
  Start();
  EXPECT_EQ(server_->CountLog("made a new key and certificate in " + StateFolder().string()), 1);
  for (const char* name : {"hostd-key.pem", "hostd-cert.pem"}) {
    struct stat status {};
    ASSERT_EQ(::stat((StateFolder() / name).c_str(), &status), 0) << name;
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
  }
  std::string fingerprint = LoggedFingerprint();
  // A SHA-256 digest has 32 bytes, each two hex digits, with a colon between neighbours: 32 * 3 -
  // 1 = 95 characters.
  EXPECT_EQ(fingerprint.size(), 32u * 3 - 1);
  // The client works the fingerprint out from the certificate it was shown, so this compares the
  // log with what is really served.
  EXPECT_EQ(hostdtest::WireClient(port_).PeerFingerprint(), fingerprint);
  Stop();

  Start();
  EXPECT_EQ(server_->CountLog("key and certificate from"), 1);
  EXPECT_EQ(LoggedFingerprint(), fingerprint);
  EXPECT_EQ(hostdtest::WireClient(port_).PeerFingerprint(), fingerprint);
}

// The first start and stop only put a good pair in place, which is then spoiled in two ways, one
// after the other.
TEST_F(IdentityTest, AKeyOthersMayReadOrAMissingHalfIsRefusedAtStart) {
  Start();
  Stop();
  fs::permissions(StateFolder() / "hostd-key.pem", fs::perms::group_read, fs::perm_options::add);
  testsupport::ConsoleResult open = testsupport::RunProgram(SENDREL_HOSTD, {"--listen", "127.0.0.1:0"});
  EXPECT_EQ(open.exitCode, 1);
  EXPECT_NE(open.err.find("hostd-key.pem: may be read by others"), std::string::npos) << open.err;

  // The certificate stays, so the server finds half a pair and must refuse it rather than make a
  // new key.
  fs::remove(StateFolder() / "hostd-key.pem");
  testsupport::ConsoleResult half = testsupport::RunProgram(SENDREL_HOSTD, {"--listen", "127.0.0.1:0"});
  EXPECT_EQ(half.exitCode, 1);
  EXPECT_NE(half.err.find("hostd-key.pem: is missing"), std::string::npos) << half.err;
}

TEST_F(IdentityTest, OnlyTls13AndForwardSecretAeadTls12AreSpoken) {
  Start();
  struct {
    const char* name;
    hostdtest::TlsLimits limits;
    const char* protocol;  // null: the handshake must fail
  } cases[] = {
      {"a current client", {}, "TLSv1.3"},
      {"a TLS 1.2 client", {TLS1_2_VERSION, TLS1_2_VERSION, nullptr}, "TLSv1.2"},
      {"TLS 1.2, RSA key exchange", {TLS1_2_VERSION, TLS1_2_VERSION, "AES128-GCM-SHA256:AES256-GCM-SHA384"}, nullptr},
      {"TLS 1.2, CBC suites", {TLS1_2_VERSION, TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA384"}, nullptr},
      {"a TLS 1.1 client", {TLS1_1_VERSION, TLS1_1_VERSION, "DEFAULT:@SECLEVEL=0"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      hostdtest::WireClient client(port_, c.limits);
      // Getting here means the handshake succeeded, which is itself the failure for a row with a
      // null protocol. The ASSERT ends the whole test, so later rows are not tried.
      ASSERT_NE(c.protocol, nullptr) << "the server spoke " << client.Protocol() << " " << client.Cipher();
      EXPECT_EQ(client.Protocol(), c.protocol);
      // Only TLS 1.2 suite names tell the key exchange; a TLS 1.3 name such as
      // TLS_AES_256_GCM_SHA384 does not begin with ECDHE.
      if (client.Protocol() == "TLSv1.2") {
        EXPECT_EQ(client.Cipher().rfind("ECDHE-", 0), 0u) << client.Cipher();
      }
      EXPECT_TRUE(client.SignOn("QSECOFR", kPassword).accepted);
    } catch (const std::runtime_error& failure) {
      // The sign-on is inside the try as well, so a row that expects a protocol also fails here
      // when its sign-on throws.
      EXPECT_EQ(c.protocol, nullptr) << failure.what();
    }
  }
}

}  // namespace
