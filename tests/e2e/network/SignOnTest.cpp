// Signing on to the host server: the right password, a wrong one, an unknown user, a password from
// nowhere, a certificate that changed and the command that forgets the old one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/network/ConsoleOverNetwork.h"

namespace nete2e {
namespace {

using testing::HasSubstr;

TEST(SignOn, TheRightUserAndPasswordGetAnAnswerAndPinTheCertificate) {
  NetworkWorld world;
  world.ConnectDirectly();
  // The user is the registry's, or the one --user gives, in any case.
  ASSERT_EQ(Admin({"connection", "set", "DEMO", world.backend().address()}).exitCode, 0);
  auto run = Admin({"--user", "TESTER", "server-name", "DEMO"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(run.out.empty());
  EXPECT_THAT(Admin({"connection", "show", "DEMO"}).out, HasSubstr("SHA-256 "));
}

// The refusal with the user it names left out.
std::string RefusalOf(const std::string& user, testsupport::ConsoleResult run) {
  EXPECT_EQ(run.exitCode, 1);
  const std::string named = "the sign-on of " + user;
  const std::size_t at = run.err.find(named);
  EXPECT_NE(at, std::string::npos) << run.err;
  if (at != std::string::npos) run.err.replace(at, named.size(), "the sign-on of USER");
  return run.err;
}

TEST(SignOn, AWrongPasswordAndAnUnknownUserGetTheSameRefusal) {
  NetworkWorld world;
  world.ConnectDirectly();
  std::string wrongPassword;
  {
    testsupport::ScopedEnvironment wrong("SENDREL_PASSWORD", "not-it");
    wrongPassword = RefusalOf(kUser, Admin({"shares", "DEMO"}));
  }
  const std::string unknownUser = RefusalOf("NOBODY", Admin({"--user", "NOBODY", "shares", "DEMO"}));
  EXPECT_THAT(wrongPassword, HasSubstr("The system DEMO at " + world.backend().address()));
  EXPECT_THAT(wrongPassword, HasSubstr(kSignOnRefusal));
  EXPECT_EQ(wrongPassword, unknownUser);
}

TEST(SignOn, WithoutATerminalThePasswordMustComeFromTheEnvironment) {
  NetworkWorld world;
  world.ConnectDirectly();
  testsupport::ScopedEnvironment none("SENDREL_PASSWORD", nullptr);
  auto run = Admin({"shares", "DEMO"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("Cannot sign on to the system DEMO as tester: there is no "
                                 "password (set SENDREL_PASSWORD, or run on a terminal"));
}

TEST(SignOn, AChangedCertificateIsRefusedUntilTheOldOneIsForgotten) {
  NetworkWorld world;
  world.Connect();
  world.Pin();
  world.RestartRelayWithNewCertificate();

  auto refused = Admin({"shares", "DEMO"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.err, HasSubstr("pinned SHA-256 "));
  EXPECT_THAT(refused.err, HasSubstr("shown SHA-256 " + world.relay().fingerprint()));
  EXPECT_THAT(refused.err, HasSubstr("'sendrel-admin connection forget-certificate DEMO'"));
  // A refused certificate stays unpinned.
  EXPECT_THAT(Admin({"connection", "show", "DEMO"}).out, Not(HasSubstr(world.relay().fingerprint())));

  auto forgot = Admin({"connection", "forget-certificate", "DEMO"});
  EXPECT_EQ(forgot.exitCode, 0) << forgot.err;
  EXPECT_THAT(forgot.out, HasSubstr("forgot the certificate pinned for DEMO"));
  EXPECT_EQ(Admin({"shares", "DEMO"}).exitCode, 0);
  EXPECT_THAT(Admin({"connection", "show", "DEMO"}).out, HasSubstr(world.relay().fingerprint()));
  EXPECT_THAT(Admin({"connection", "forget-certificate", "LAB"}).out,
              HasSubstr("no certificate is pinned for LAB"));
}

}  // namespace
}  // namespace nete2e
