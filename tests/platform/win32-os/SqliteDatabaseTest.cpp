// The one SQLite wrapper of the platform, which the registry store and the simulated host share:
// its failures name the database's role, its file and the cause; a transaction left by a throw
// leaves nothing behind; values keep their kind; and an immutable open reads a file wherever it
// lies and makes nothing beside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/linux/SqliteDatabase.h"
#include "platform/linux/SqliteError.h"
#include "platform/linux/SqliteTransaction.h"
#include "tests/support/TempHome.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using win32::SqliteAccess;
using win32::SqliteDatabase;
using win32::SqliteError;

// Exercises the SQLite wrapper against real database files in a temporary home. Connections come
// from one helper that fixes the role name and the busy timeout, and statements are prepared,
// bound, stepped and reset through them. The tests provoke errors and inspect the exception, leave
// a transaction by a throw and by a commit, store values of different kinds, and open a closed WAL
// database as immutable. Scopes matter here: leaving one ends a transaction or closes a connection
// before the next check.
constexpr int kBusyTimeout = 1000;

class SqliteDatabaseTest : public testing::Test {
 protected:
  // The role text given here is what the failure test looks for, followed by a space and the
  // file's path.
  std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file,
                                       SqliteAccess access = SqliteAccess::kReadWrite) {
    return std::make_unique<SqliteDatabase>("test database", file, access, kBusyTimeout);
  }

  // Needs a table named t. The query yields one row even for an empty table, so 0 means no rows,
  // while -1 means the step gave no row at all.
  std::int64_t Count(SqliteDatabase& database) {
    win32::SqliteStatement count = database.Prepare("SELECT count(*) FROM t");
    return count.Step() ? count.Int(0) : -1;
  }

  std::filesystem::path File() const { return home_.path() / "test.db"; }

  testsupport::TempHome home_;
};

TEST_F(SqliteDatabaseTest, FailuresNameTheRoleTheFileAndTheCause) {
  struct Case {
    const char* what;
    std::filesystem::path file;
    std::function<void(const std::filesystem::path&)> fail;
    // Compared exactly, so a refused row must carry the extended code SQLITE_CONSTRAINT_UNIQUE and
    // not just the general SQLITE_CONSTRAINT.
    int code;
    const char* cause;
  };
  // A directory where the database file should be makes the open itself fail, before a statement
  // is run.
  const std::filesystem::path folder = home_.path() / "folder.db";
  std::filesystem::create_directory(folder);
  // Two cases use the same file, so the second finds the table already there; IF NOT EXISTS lets
  // both call this.
  auto withTable = [this](const std::filesystem::path& file) {
    auto database = Open(file);
    database->Execute("CREATE TABLE IF NOT EXISTS t(x UNIQUE)");
    return database;
  };
  const Case cases[] = {
      {"a statement on a missing table", File(),
       [&](const auto& file) { withTable(file)->Prepare("SELECT * FROM missing"); },
       SQLITE_ERROR, "no such table: missing"},
      {"a refused row", File(),
       [&](const auto& file) {
         auto database = withTable(file);
         database->Execute("INSERT INTO t VALUES(1)");
         // Bind takes the parameter's number first and the value second. The value 1 is already
         // stored, so Run breaks the UNIQUE rule.
         database->Prepare("INSERT INTO t VALUES(?1)").Bind(1, std::int64_t{1}).Run();
       },
       SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed"},
      {"a folder in the file's place", folder, [&](const auto& file) { Open(file); },
       SQLITE_CANTOPEN, "Is a directory"},
      {"a missing file read", home_.path() / "missing.db",
       [&](const auto& file) { Open(file, SqliteAccess::kReadOnly); }, SQLITE_CANTOPEN,
       "No such file or directory"},
  };
  for (const Case& c : cases) {
    try {
      c.fail(c.file);
      // Reached only when nothing was thrown. An exception of a type other than SqliteError is not
      // caught here and fails the whole test.
      ADD_FAILURE() << c.what << " did not fail";
    } catch (const SqliteError& error) {
      EXPECT_EQ(error.code(), c.code) << c.what;
      EXPECT_THAT(error.what(), AllOf(HasSubstr("test database " + c.file.string()),
                                      HasSubstr(c.cause)))
          << c.what;
    }
  }
}

TEST_F(SqliteDatabaseTest, ATransactionLeftByAThrowChangesNothing) {
  auto database = Open(File());
  // Created outside the transaction, so the rollback removes only the row and the table is still
  // there to count.
  database->Execute("CREATE TABLE t(x)");
  EXPECT_THROW(
      {
        win32::SqliteTransaction transaction(*database);
        database->Execute("INSERT INTO t VALUES(1)");
        throw std::runtime_error("the work failed half-way");
      },
      std::runtime_error);
  // Unwinding destroyed the transaction object, and that must have ended the transaction on the
  // connection too; the block below starts a new one on the same connection.
  EXPECT_FALSE(database->InTransaction());
  EXPECT_EQ(Count(*database), 0);

  {
    win32::SqliteTransaction transaction(*database);
    database->Execute("INSERT INTO t VALUES(1)");
    transaction.Commit();
  }
  EXPECT_EQ(Count(*database), 1);
}

TEST_F(SqliteDatabaseTest, ValuesKeepTheirKindAndDuplicatesAreTold) {
  auto database = Open(File());
  // The value column has no declared type, so SQLite applies no conversion and typeof reports the
  // kind that was bound.
  database->Execute("CREATE TABLE t(id PRIMARY KEY, value)");
  auto insert = database->Prepare("INSERT INTO t VALUES(?1, ?2)");
  // An empty blob must stay a blob and not turn into NULL; the next row holds a real NULL for
  // comparison.
  EXPECT_TRUE(insert.Bind(1, std::int64_t{1}).BindBlob(2, {}).RunUnlessDuplicate());
  // SQLite refuses new bindings on a statement that has been stepped until it is reset.
  insert.Reset();
  EXPECT_TRUE(insert.Bind(1, std::int64_t{2}).BindNull(2).RunUnlessDuplicate());
  insert.Reset();
  EXPECT_TRUE(insert.Bind(1, std::int64_t{3}).Bind(2, "caf\xC3\xA9").RunUnlessDuplicate());
  insert.Reset();
  // Key 1 is taken, so this returns false instead of throwing. The row stays as it was, which the
  // first kind read below, "blob", confirms.
  EXPECT_FALSE(insert.Bind(1, std::int64_t{1}).Bind(2, "again").RunUnlessDuplicate());

  auto read = database->Prepare("SELECT typeof(value), value FROM t ORDER BY id");
  std::vector<std::string> kinds;
  while (read.Step()) kinds.push_back(read.Text(0));
  EXPECT_EQ(kinds, (std::vector<std::string>{"blob", "null", "text"}));
  auto text = database->Prepare("SELECT value FROM t WHERE id = 3");
  ASSERT_TRUE(text.Step());
  EXPECT_EQ(text.Text(0), "caf\xC3\xA9");
}

// An immutable open goes through a "file:" URI, where "?", "#" and "%" would end or change the
// path unless they are escaped.
TEST_F(SqliteDatabaseTest, AnImmutableOpenReadsTheFileWhateverItsPathHoldsAndMakesNothing) {
  // If the name were pasted into the URI unescaped, "%41" would be decoded to "A" and lead to
  // another folder.
  const std::filesystem::path folder = home_.path() / "odd ?name #with %41 and spaces";
  std::filesystem::create_directory(folder);
  const std::filesystem::path file = folder / "store.db";
  {
    auto database = Open(file);
    // Closing the last connection at the end of this block moves the WAL content into store.db and
    // removes the side files. An immutable open does not read a WAL, so the row must be in the
    // main file by then.
    database->Execute("PRAGMA journal_mode = WAL; CREATE TABLE t(x); INSERT INTO t VALUES(7);");
  }
  auto read = Open(file, SqliteAccess::kImmutable);
  EXPECT_EQ(Count(*read), 1);
  EXPECT_THROW(read->Execute("INSERT INTO t VALUES(8)"), SqliteError);
  std::vector<std::string> beside;
  // The immutable connection is still open during the listing, so a -wal or -shm file it had made
  // would show up here.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    beside.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(beside, std::vector<std::string>{"store.db"});
}

}  // namespace
