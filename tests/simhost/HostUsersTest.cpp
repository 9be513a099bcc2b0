// The host's user profiles: passwords kept as salted scrypt hashes per system, sign-on
// answering the systems on which a password is right, and a database from before there were
// users gaining the users table when it is opened.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/simhost/HostFixture.h"

namespace {

using simhost::Status;

class HostUsersTest : public HostFixture {
 protected:
  // A wrong password or unknown user must still give an ok status and an empty list, so every
  // status is checked here. EXPECT is used because gtest's ASSERT macros need a function returning
  // void.
  std::vector<std::string> SignOn(const std::string& user, const std::string& password) {
    std::vector<std::string> systems;
    Status status = host_->SignOn(user, password, &systems);
    EXPECT_TRUE(status.ok()) << status.message();
    return systems;
  }

  // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
  void AddUser(const std::string& system, const std::string& user, const std::string& password) {
    Status status = host_->AddUser(system, user, password);
    ASSERT_TRUE(status.ok()) << status.message();
  }
};

TEST_F(HostUsersTest, SignOnAnswersTheSystemsOnWhichThePasswordIsRight) {
  // The three systems and the user are given in mixed case on purpose: "legacy" must come back as
  // "LEGACY", and all three spellings of the user must name the same profile. Only the password is
  // case-sensitive, as the "first secreT" case shows.
  AddUser("DEMO", "qsecofr", "first secret");
  AddUser("legacy", "QSECOFR", "first secret");
  AddUser("MIDDLE", "Qsecofr", "another");
  struct {
    const char* user;
    const char* password;
    std::vector<std::string> systems;
  } cases[] = {
      {"QSECOFR", "first secret", {"DEMO", "LEGACY"}},
      {"qsecofr", "another", {"MIDDLE"}},
      {"QSECOFR", "first secreT", {}},
      {"QSECOFR", "", {}},
      {"NOBODY", "first secret", {}},
      {"1NVALID", "first secret", {}},
      {"", "first secret", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SignOn(c.user, c.password), c.systems) << c.user << " / " << c.password;
}

TEST_F(HostUsersTest, AddingAKnownUserAgainChangesItsPassword) {
  AddUser("DEMO", "OPERATOR", "old one");
  // The lower-case name must reach the profile added above, replacing its password, so that the
  // old one stops working.
  AddUser("DEMO", "operator", "new one");
  EXPECT_TRUE(SignOn("OPERATOR", "old one").empty());
  EXPECT_EQ(SignOn("OPERATOR", "new one"), std::vector<std::string>{"DEMO"});
}

TEST_F(HostUsersTest, TheStoreHoldsSaltedHashesNeverThePassword) {
  AddUser("DEMO", "ALICE", "same password");
  AddUser("MIDDLE", "ALICE", "same password");
  // Reads the file through a second connection while host_ is still open, so the check sees what
  // is stored and not what the host chooses to report.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(host_->databaseFile().c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT user_profile, salt, hash, scrypt_n FROM users ORDER BY system_id",
                               -1, &query, nullptr), SQLITE_OK);
  std::vector<std::string> salts;
  while (sqlite3_step(query) == SQLITE_ROW) {
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "ALICE");
    // Salt and hash are binary and may hold zero bytes, so the strings are built with the column's
    // byte count and not as C strings.
    std::string salt(static_cast<const char*>(sqlite3_column_blob(query, 1)), sqlite3_column_bytes(query, 1));
    std::string hash(static_cast<const char*>(sqlite3_column_blob(query, 2)), sqlite3_column_bytes(query, 2));
    EXPECT_EQ(hash.find("same password"), std::string::npos);
    EXPECT_EQ(hash.size(), 32u);
    // The scrypt cost must be at least 16384.
    EXPECT_GE(sqlite3_column_int64(query, 3), 1 << 14);
    salts.push_back(salt);
  }
  // The statement has to be finalized first: sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(query);
  sqlite3_close(raw);
  // Stops here unless both rows were read, since the next line indexes them.
  ASSERT_EQ(salts.size(), 2u);
  EXPECT_NE(salts[0], salts[1]) << "two users share a salt";
}

TEST_F(HostUsersTest, ProfilesAndPasswordsTheHostDoesNotTakeAreRefused) {
  // Each refused row breaks one rule. The password limit is tested from both sides, 129 characters
  // refused and 128 accepted, and the last row also shows that $, _, # and @ are allowed in a
  // profile name.
  struct {
    const char* system;
    const char* user;
    std::string password;
    Status::Code code;
  } cases[] = {
      {"DEMO", "TOOLONGNAME", "x", Status::Code::InvalidArgument},
      {"DEMO", "9LIVES", "x", Status::Code::InvalidArgument},
      {"DEMO", "BAD NAME", "x", Status::Code::InvalidArgument},
      {"DEMO", "GOOD", "", Status::Code::InvalidArgument},
      {"DEMO", "GOOD", std::string(129, 'p'), Status::Code::InvalidArgument},
      {"DEMO", "GOOD", "two\nlines", Status::Code::InvalidArgument},
      {"NOSUCH", "GOOD", "x", Status::Code::NotFound},
      {"DEMO", "$GOOD_#@1", std::string(128, 'p'), Status::Code::Ok},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host_->AddUser(c.system, c.user, c.password).code(), c.code) << c.user;
  }
}

TEST_F(HostUsersTest, ADatabaseFromBeforeUsersGainsTheUsersTable) {
  // A file of its own, apart from the simhost.db that the fixture's host keeps open.
  std::filesystem::path file = home_.path() / "version3.db";
  { simhost::SimulatedHost created(file); }
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  // Makes the current database look like an older one: the table goes, and user_version is set
  // back to 3 so that opening the file has an upgrade to do. Without the version change the
  // missing table alone would not stand for an old file.
  ASSERT_EQ(sqlite3_exec(raw, "DROP TABLE users; PRAGMA user_version = 3", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
  simhost::SimulatedHost opened(file);
  ASSERT_TRUE(opened.AddUser("DEMO", "BOB", "pw").ok());
  std::vector<std::string> systems;
  ASSERT_TRUE(opened.SignOn("BOB", "pw", &systems).ok());
  EXPECT_EQ(systems, std::vector<std::string>{"DEMO"});
  std::vector<simhost::ShareRecord> shares;
  EXPECT_TRUE(opened.ReadShares("DEMO", &shares).ok());
  EXPECT_FALSE(shares.empty()) << "the upgrade lost the seeded shares";
}

}  // namespace
