// Fifty console processes at once against one sendrel-hostd, each signing on for itself: a third
// list the shares, a third remove a share of their own, a third change the description of one
// of their own through its property pages. Afterwards the store is intact, every removal and
// change that reported success is done, every share nobody removed is still there, and every
// listing was whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/e2e/network/ConsoleOverNetwork.h"

namespace nete2e {
namespace {

constexpr int kProcesses = 50;

std::string LoadShare(int index) { return "LOAD" + std::to_string(index); }

// What each console does.
enum class Work { kList, kRemove, kChange };
Work WorkOf(int index) { return static_cast<Work>(index % 3); }
std::string ChangedDescription(int index) { return "Changed by load console " + std::to_string(index); }

std::string IntegrityOf(const std::filesystem::path& database) {
  sqlite3* connection = nullptr;
  std::string answer;
  if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        answer += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      }
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(connection);
  return answer;
}

TEST(NetworkLoad, FiftyConsolesAtOnceLeaveTheStoreWholeAndEveryReportedChangeDone) {
  NetworkWorld world;
  world.Connect();
  {
    simhost::SimulatedHost host;
    for (int i = 0; i < kProcesses; ++i) {
      if (WorkOf(i) == Work::kList) continue;
      simhost::ShareRecord share;
      share.name = LoadShare(i);
      share.path = "/tmp/scratch";
      share.description = "Share of load console " + std::to_string(i);
      ASSERT_TRUE(host.AddShare("DEMO", share).ok());
    }
  }

  std::vector<testsupport::ConsoleResult> results(kProcesses);
  std::vector<std::thread> consoles;
  for (int i = 0; i < kProcesses; ++i) {
    consoles.emplace_back([i, &results] {
      switch (WorkOf(i)) {
        case Work::kList: results[i] = Admin({"shares", "DEMO", "--json"}); break;
        case Work::kRemove: results[i] = Admin({"share", "remove", "DEMO", LoadShare(i)}); break;
        case Work::kChange:
          results[i] = Admin({"share", "change", "DEMO", LoadShare(i), "--description",
                              ChangedDescription(i)});
          break;
      }
    });
  }
  for (std::thread& console : consoles) console.join();

  // The simulated host keeps its store in SENDREL_HOME, which the test's home set.
  EXPECT_EQ(IntegrityOf(std::filesystem::path(std::getenv("SENDREL_HOME")) / "simhost.db"), "ok");
  for (int i = 0; i < kProcesses; ++i) {
    SCOPED_TRACE("console " + std::to_string(i));
    const testsupport::ConsoleResult& run = results[i];
    EXPECT_EQ(run.exitCode, 0) << run.err;
    if (WorkOf(i) == Work::kRemove) {
      // A removal that reported success is done; one that failed left the share in place.
      EXPECT_EQ(world.HostHasShare("DEMO", LoadShare(i)), run.exitCode != 0);
    } else if (WorkOf(i) == Work::kChange) {
      // A change that reported success is stored; one that failed left the description alone.
      EXPECT_EQ(world.HostShareDescription("DEMO", LoadShare(i)) == ChangedDescription(i),
                run.exitCode == 0);
    } else {
      // Each listing is one whole JSON array holding the shares nobody removed.
      EXPECT_TRUE(run.out.starts_with("[")) << run.out.substr(0, 80);
      EXPECT_TRUE(run.out.ends_with("]\n")) << run.out.substr(run.out.size() > 80 ? run.out.size() - 80 : 0);
      EXPECT_THAT(run.out, testing::HasSubstr("\"shareName\": \"TOOLS\""));
    }
  }
  EXPECT_TRUE(world.HostHasShare("DEMO", "TOOLS"));
  // Every removal went to the host server: none was served by an embedded host.
  int removals = 0;
  for (int i = 0; i < kProcesses; ++i) removals += WorkOf(i) == Work::kRemove ? 1 : 0;
  EXPECT_EQ(world.relay().handledCalls("QSYS/QZLSRMS"), removals);
}

}  // namespace
}  // namespace nete2e
