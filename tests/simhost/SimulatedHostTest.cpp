// The simulated host's store: the seeded sample systems, seeding once across processes,
// reset, populate, adding systems, shares and directories, refusals that change nothing, and
// database files it must refuse rather than misread.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <set>

#include "platform/linux/SqliteError.h"
#include "tests/simhost/HostFixture.h"
#include "tests/simhost/SqliteWork.h"

namespace {

using hostbytes::ListCall;
using simhost::Status;

class SimulatedHostTest : public HostFixture {};

TEST_F(SimulatedHostTest, SeedsThreeSampleSystemsWithReleasesAndCcsids) {
  std::vector<simhost::SystemInfo> systems;
  ASSERT_TRUE(host_->ListSystems(&systems).ok());
  // Stops the test here on a wrong count, before the elements are indexed. The order checked below
  // is not alphabetical, as MIDDLE comes before LEGACY.
  ASSERT_EQ(systems.size(), 3u);
  EXPECT_EQ(systems[0].name, "DEMO");
  EXPECT_EQ(systems[0].release.Text(), "060100");
  EXPECT_EQ(systems[0].ccsid, 37);
  EXPECT_EQ(systems[1].name, "MIDDLE");
  EXPECT_EQ(systems[1].release.Text(), "050100");
  EXPECT_EQ(systems[1].ccsid, 273);
  EXPECT_EQ(systems[2].name, "LEGACY");
  EXPECT_EQ(systems[2].release.Text(), "040300");
  EXPECT_EQ(systems[2].ccsid, 500);
}

TEST_F(SimulatedHostTest, EachSampleSystemHasSharesQueuesPrinterFilesDirectoriesAndSessions) {
  for (const char* system : {"DEMO", "MIDDLE", "LEGACY"}) {
    SCOPED_TRACE(system);
    auto shares = Shares(system);
    std::size_t fileShares = 0;
    // Sets collect the distinct values over all shares of a system, so the checks below do not
    // depend on the order of the shares.
    std::set<int> limits;
    std::set<int> printTypes;
    for (const auto& share : shares) {
      if (share.type == simhost::DeviceType::File) {
        ++fileShares;
        limits.insert(share.maximumUsers);
      } else {
        printTypes.insert(share.printType);
      }
    }
    EXPECT_EQ(fileShares, 12u);
    EXPECT_TRUE(limits.count(-1));
    // Compared as a whole set: each of the four print types has to occur, and no other may.
    EXPECT_EQ(printTypes, (std::set<int>{1, 2, 3, 4}));

    std::vector<std::string> directories;
    ASSERT_TRUE(host_->ReadDirectories(system, &directories).ok());
    // Each seeded file share has to point at a directory that exists in the same system's tree.
    for (const auto& share : shares) {
      if (share.type == simhost::DeviceType::File) {
        EXPECT_TRUE(std::count(directories.begin(), directories.end(), share.path)) << share.path;
      }
    }
    EXPECT_TRUE(std::count(directories.begin(), directories.end(), "/home/alice"));
    std::vector<simhost::PrinterFile> printerFiles;
    ASSERT_TRUE(host_->ReadPrinterFiles(system, &printerFiles).ok());
    EXPECT_GE(printerFiles.size(), 3u);
    std::vector<simhost::OutputQueue> queues;
    ASSERT_TRUE(host_->ReadOutputQueues(system, &queues).ok());
    EXPECT_GE(queues.size(), 4u);
    std::vector<simhost::Session> sessions;
    ASSERT_TRUE(host_->ReadSessions(system, &sessions).ok());
    EXPECT_FALSE(sessions.empty());
  }
}

// LEGACY runs 040300, while the conversion and extension parameters come with 040400 and the
// published one with 050100. Its shares therefore have to hold the defaults.
TEST_F(SimulatedHostTest, SettingsAReleaseDoesNotKnowAreLeftAtTheirDefaults) {
  for (const auto& share : Shares("LEGACY")) {
    EXPECT_EQ(share.textConversion, "0") << share.name;
    EXPECT_TRUE(share.extensions.empty()) << share.name;
    EXPECT_FALSE(share.published) << share.name;
  }
  // The counterpart on DEMO: without it the test would also pass if no share were ever seeded with
  // extensions.
  bool converted = false;
  for (const auto& share : Shares("DEMO")) converted = converted || !share.extensions.empty();
  EXPECT_TRUE(converted);
}

TEST_F(SimulatedHostTest, DemoHasASessionFromAnIpv6Address) {
  std::vector<simhost::Session> sessions;
  ASSERT_TRUE(host_->ReadSessions("DEMO", &sessions).ok());
  bool ipv6 = false;
  for (const auto& session : sessions) {
    // A colon appears in the text form of an IPv6 address but not in a dotted IPv4 one.
    ipv6 = ipv6 || session.workstationAddress.find(':') != std::string::npos;
  }
  EXPECT_TRUE(ipv6);
}

// All children are forked before the first is waited for, so that their attempts to create and
// seed the same file can overlap. Waiting inside the first loop would run them one after another
// and test nothing.
TEST_F(SimulatedHostTest, SeedingHappensOnceWhenManyProcessesOpenANewDatabaseAtOnce) {
  std::filesystem::path file = home_.path() / "shared.db";
  constexpr int kProcesses = 6;
  std::vector<pid_t> children;
  for (int i = 0; i < kProcesses; ++i) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The exit status tells the parent what happened: 0 for three systems listed, 2 for a failed
      // listing or a wrong count, 3 for an exception.
      int code = 1;
      // The host lives inside this block, so its destructor has run before _exit, which would not
      // call it. The catch also keeps an exception from unwinding into the test framework in the
      // child.
      try {
        simhost::SimulatedHost opened(file);
        std::vector<simhost::SystemInfo> systems;
        simhost::Status listed = opened.ListSystems(&systems);
        if (!listed.ok()) std::fprintf(stderr, "child %d: %s\n", i, listed.message().c_str());
        code = listed.ok() && systems.size() == 3 ? 0 : 2;
      } catch (const std::exception& error) {
        // The parent sees only the exit status: the reason goes to the test's output.
        std::fprintf(stderr, "child %d: %s\n", i, error.what());
        code = 3;
      }
      // Ends the child without running the destructors of the copied test fixture or the
      // framework's exit handlers, which belong to the parent.
      _exit(code);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only when WIFEXITED holds, so a child killed by a signal counts as
    // a failure as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  }
  // Opened again after every child has ended, to look at what stayed in the file. Exactly 3
  // systems and 16 shares mean that the sample data went in once.
  simhost::SimulatedHost reopened(file);
  std::vector<simhost::SystemInfo> systems;
  ASSERT_TRUE(reopened.ListSystems(&systems).ok());
  EXPECT_EQ(systems.size(), 3u);
  std::vector<simhost::ShareRecord> shares;
  ASSERT_TRUE(reopened.ReadShares("DEMO", &shares).ok());
  EXPECT_EQ(shares.size(), 16u);
}

// Changes three separate things first, an added system, extra shares on a seeded one and a job log
// entry, so that a reset which forgot one of them would be noticed.
TEST_F(SimulatedHostTest, ResetDropsEverythingAndSeedsAgain) {
  AddSystem("LAB", "050300");
  ASSERT_TRUE(host_->Populate("DEMO", {.fileShares = 20, .printShares = 2}).ok());
  ASSERT_TRUE(host_->AppendJobLog("DEMO", simhost::JobLogEntry{"QSYS/QZLSOLST", {}}).ok());
  ASSERT_TRUE(host_->Reset().ok());
  std::vector<simhost::SystemInfo> systems;
  ASSERT_TRUE(host_->ListSystems(&systems).ok());
  EXPECT_EQ(systems.size(), 3u);
  EXPECT_EQ(Shares("DEMO").size(), 16u);
  std::vector<simhost::JobLogEntry> log;
  ASSERT_TRUE(host_->ReadJobLog("DEMO", &log).ok());
  EXPECT_TRUE(log.empty());
  simhost::SystemInfo lab;
  EXPECT_EQ(host_->FindSystem("LAB", &lab).code(), Status::Code::NotFound);
}

TEST_F(SimulatedHostTest, PopulateAddsTenThousandSharesAndSkipsTakenNames) {
  AddSystem("BULK", "060100");
  simhost::ShareRecord taken;
  // Takes the second name that Populate would generate, so that it has to step over it.
  taken.name = "GF0000002";
  taken.path = "/bulk/taken";
  AddShare("BULK", taken);

  ASSERT_TRUE(host_->Populate("BULK", {.fileShares = 10000, .printShares = 100}).ok());
  auto shares = Shares("BULK");
  // The share added by hand, 10000 file shares and 100 print shares: 1 + 10000 + 100 = 10101.
  EXPECT_EQ(shares.size(), 10101u);
  std::set<std::string> names;
  for (const auto& share : shares) names.insert(share.name);
  // A set drops duplicates, so equal sizes mean that every name is different.
  EXPECT_EQ(names.size(), shares.size());
  EXPECT_TRUE(names.count("GF0010001"));  // one number further for the one taken by hand
  // A second run finds the earlier generated names taken and still has to add its full five
  // shares, giving 10106.
  ASSERT_TRUE(host_->Populate("BULK", {.fileShares = 5}).ok());
  EXPECT_EQ(Shares("BULK").size(), 10106u);
}

// What a populate costs: one transaction, a few statements per share and no reading back, so
// ten thousand shares cost at most a hundred times what a hundred do.
TEST_F(SimulatedHostTest, PopulateIsOneTransactionWithWorkInProportionToTheShares) {
  sqlitework::CountNewConnections();
  simhost::SimulatedHost counted(home_.path() / "counted.db");
  ASSERT_TRUE(counted.AddSystem("SMALL", "060100").ok());
  ASSERT_TRUE(counted.AddSystem("LARGE", "060100").ok());
  // Returns the difference between the totals before and after, so opening the database and adding
  // the systems do not count.
  const auto Populate = [&counted](const char* system, int fileShares, int printShares) {
    const sqlitework::Counts before = sqlitework::Total();
    EXPECT_TRUE(
        counted.Populate(system, {.fileShares = fileShares, .printShares = printShares}).ok())
        << system;
    return sqlitework::Total() - before;
  };
  const sqlitework::Counts small = Populate("SMALL", 100, 1);
  const sqlitework::Counts large = Populate("LARGE", 10000, 100);

  EXPECT_EQ(small.commits, 1);
  EXPECT_EQ(large.commits, 1);
  EXPECT_EQ(large.rows, small.rows);  // nothing is read per share
  // 10000 file shares and 100 print shares need at least 10100 inserts. The lower bound also shows
  // that the counter really saw the work.
  EXPECT_GE(large.statements, 10100);  // at least the insert of each share
  // LARGE has exactly a hundred times the shares of SMALL (10100 against 101). A fixed cost per
  // populate only adds slack to this bound, while work growing faster than the number of shares
  // would break it.
  EXPECT_LE(large.statements, 100 * small.statements);
}

TEST_F(SimulatedHostTest, PopulatedSharesAreListedByTheHostProgram) {
  AddSystem("LISTED", "050100", 273);
  ASSERT_TRUE(host_->Populate("LISTED", {.fileShares = 120, .printShares = 3}).ok());
  transport::CallReply reply =
      List(ListCall().System("LISTED").Format("ZLSL0101").ReceiverLength(130 * 6222));
  ASSERT_EQ(reply.status, transport::CallReply::Status::Completed);
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, 123);
  EXPECT_EQ(information.returned, 123);
  auto entries = hostbytes::ParseShareEntries(reply.outputs[0], true, true);
  ASSERT_EQ(entries.size(), 123u);
  EXPECT_EQ(hostbytes::FromEbcdic(entries[0].name), "GF0000001");
  EXPECT_EQ(hostbytes::FromEbcdic(entries[0].path), "/data/generated/gf0000001");
  // The 120 file shares fill the indexes 0 to 119, so the first print share is at 120.
  EXPECT_EQ(hostbytes::FromEbcdic(entries[120].name), "GP0000001");
}

struct AddSystemCase {
  const char* name;
  const char* release;
  int ccsid;
  Status::Code code;
};

// The order of the rows matters: LAB is first tried with bad releases and a bad CCSID and only
// then added for real. If one of the earlier rows had stored it, the last would give AlreadyExists
// instead of Ok. The row "demo" shows that names are compared without regard to case.
TEST_F(SimulatedHostTest, AddSystemRefusesBadNamesReleasesCcsidsAndDuplicates) {
  const AddSystemCase cases[] = {
      {"", "060100", 37, Status::Code::InvalidArgument},
      {"TOOLONGNAME", "060100", 37, Status::Code::InvalidArgument},
      {"1ST", "060100", 37, Status::Code::InvalidArgument},
      {"BAD NAME", "060100", 37, Status::Code::InvalidArgument},
      {"LAB", "60100", 37, Status::Code::InvalidArgument},
      {"LAB", "06010A", 37, Status::Code::InvalidArgument},
      {"LAB", "060100", 12345, Status::Code::InvalidArgument},
      {"demo", "060100", 37, Status::Code::AlreadyExists},
      {"lab", "050300", 1200, Status::Code::Ok},
  };
  for (const auto& c : cases) {
    Status status = host_->AddSystem(c.name, c.release, c.ccsid);
    EXPECT_EQ(status.code(), c.code) << c.name << " " << c.release << ": " << status.message();
  }
  simhost::SystemInfo lab;
  ASSERT_TRUE(host_->FindSystem("LAB", &lab).ok());
  // Added as "lab" but stored in upper case, and its server name is derived from the stored form.
  EXPECT_EQ(lab.name, "LAB");
  EXPECT_EQ(lab.ccsid, 1200);
  EXPECT_TRUE(Shares("LAB").empty());
  simhost::ServerInformation information;
  ASSERT_TRUE(host_->ReadServerInformation("LAB", &information).ok());
  EXPECT_EQ(information.serverName, "LABSRV");
}

TEST_F(SimulatedHostTest, AddShareRefusesWhatTheHostCannotHoldAndChangesNothing) {
  // Gives a fresh valid record each time. Each case then spoils a single field, so a refusal can
  // be traced to that field alone.
  auto fileShare = [] {
    simhost::ShareRecord share;
    share.name = "NEWSHARE";
    share.path = "/new/place";
    return share;
  };
  std::vector<std::pair<const char*, simhost::ShareRecord>> refused;
  refused.emplace_back("name too long", fileShare());
  // Thirteen characters, one more than the 12 bytes a share name has in the calls.
  refused.back().second.name = "THIRTEENCHARS";
  refused.emplace_back("relative path", fileShare());
  refused.back().second.path = "new/place";
  refused.emplace_back("permission 3", fileShare());
  refused.back().second.permission = 3;
  refused.emplace_back("conversion 3", fileShare());
  refused.back().second.textConversion = "3";
  refused.emplace_back("101 extensions", fileShare());
  refused.back().second.extensions.assign(101, "TXT");
  refused.emplace_back("long extension", fileShare());
  refused.back().second.extensions = {std::string(47, 'X')};
  refused.emplace_back("path of 1025 bytes", fileShare());
  // The slash and 1024 letters make 1025 bytes.
  refused.back().second.path = "/" + std::string(1024, 'p');
  refused.emplace_back("user limit -2", fileShare());
  refused.back().second.maximumUsers = -2;
  refused.emplace_back("starts with *", fileShare());
  refused.back().second.name = "*ALL";
  simhost::ShareRecord print;
  print.name = "NEWPRINT";
  print.type = simhost::DeviceType::Print;
  print.outputQueue = "Q";
  print.outputQueueLibrary = "QGPL";
  print.printType = 5;
  refused.emplace_back("print type 5", print);
  // Put back to a valid type, so that the missing output queue is the only fault left in the last
  // case. The case before holds its own copy and keeps type 5.
  print.printType = 1;
  print.outputQueue = "";
  refused.emplace_back("no output queue", print);

  for (const auto& [what, share] : refused) {
    Status status = host_->AddShare("DEMO", share);
    EXPECT_EQ(status.code(), Status::Code::InvalidArgument) << what;
    EXPECT_NE(status.message().find("DEMO"), std::string::npos) << status.message();
  }
  EXPECT_EQ(Shares("DEMO").size(), 16u);
  std::vector<std::string> directories;
  ASSERT_TRUE(host_->ReadDirectories("DEMO", &directories).ok());
  // Adding a share also adds its path to the tree. A missing "/new" shows that no refused share
  // left even a parent directory behind.
  EXPECT_FALSE(std::count(directories.begin(), directories.end(), "/new"));
}

TEST_F(SimulatedHostTest, AddedSharesKeepOddPathsAndJoinTheTree) {
  simhost::ShareRecord share;
  share.name = "ODD";
  // Once the escapes are resolved, the path has two backslashes after "a" and three after "b".
  // They have to be stored as they are, neither merged nor taken for separators.
  share.path = "/data/a\\\\b\\\\\\c";
  share.extensions = {"TXT", "LOG"};
  AddShare("DEMO", share);
  std::optional<simhost::ShareRecord> found;
  // Looks the share up in lower case although it was added as ODD.
  ASSERT_TRUE(host_->FindShare("DEMO", "odd", &found).ok());
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->path, share.path);
  EXPECT_EQ(found->extensions, share.extensions);
  // The same record again is refused as a duplicate, not taken as an update.
  EXPECT_EQ(host_->AddShare("DEMO", share).code(), Status::Code::AlreadyExists);
  std::vector<std::string> directories;
  ASSERT_TRUE(host_->ReadDirectories("DEMO", &directories).ok());
  EXPECT_TRUE(std::count(directories.begin(), directories.end(), share.path));
}

TEST_F(SimulatedHostTest, OperationsOnAnUnknownSystemSayWhichSystem) {
  std::vector<simhost::ShareRecord> shares;
  // A mix of reads and writes, each given a system that does not exist. Every one has to answer
  // NotFound and name the system in its message.
  std::vector<Status> statuses = {host_->Populate("NOSUCH", {.fileShares = 1, .printShares = 1}),
                                  host_->ReadShares("NOSUCH", &shares),
                                  host_->AddDirectory("NOSUCH", "/x"),
                                  host_->SetFileServerRunning("NOSUCH", false)};
  for (const Status& status : statuses) {
    EXPECT_EQ(status.code(), Status::Code::NotFound);
    EXPECT_NE(status.message().find("NOSUCH"), std::string::npos) << status.message();
  }
}

TEST_F(SimulatedHostTest, ADatabaseOfANewerSchemaIsRefused) {
  std::filesystem::path file = home_.path() / "newer.db";
  { simhost::SimulatedHost created(file); }
  // The host above has already gone out of scope, so the file holds a complete schema and is
  // closed. Only its version number is then raised through SQLite directly.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
  // Closed before the host opens the file again, so that this connection cannot get in the way.
  sqlite3_close(raw);
  try {
    simhost::SimulatedHost opened(file);
    // Reached only if the constructor did not throw. An exception of another type is not caught
    // below and fails the test too.
    FAIL() << "a newer schema was opened";
  } catch (const win32::SqliteError& error) {
    EXPECT_NE(std::string(error.what()).find("schema version 99"), std::string::npos) << error.what();
  }
}

TEST_F(SimulatedHostTest, AFileThatIsNoDatabaseGivesAnErrorNotACrash) {
  std::filesystem::path file = home_.path() / "garbage.db";
  // The temporary stream is destroyed at the end of this statement, so the bytes are on file
  // before the host opens it. The content matters: SQLite would take an empty file for a new
  // database.
  std::ofstream(file) << std::string(8192, 'x');
  EXPECT_THROW(simhost::SimulatedHost opened(file), win32::SqliteError);
}

TEST_F(SimulatedHostTest, TheDefaultDatabaseLivesInTheDataDirectory) {
  // Without a path the host chooses the file itself, and it has to fall inside this test's own
  // home directory.
  simhost::SimulatedHost opened;
  EXPECT_EQ(opened.databaseFile(), home_.path() / "simhost.db");
}

}  // namespace
