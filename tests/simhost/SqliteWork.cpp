#include "tests/simhost/SqliteWork.h"

#include <sqlite3.h>

#include <atomic>

namespace sqlitework {
namespace {

std::atomic<std::int64_t> commits{0};
std::atomic<std::int64_t> statements{0};
std::atomic<std::int64_t> rows{0};

int CountCommit(void*) {
  ++commits;
  return 0;  // let the commit go ahead
}

int CountStep(unsigned event, void*, void*, void*) {
  if (event == SQLITE_TRACE_STMT) ++statements;
  if (event == SQLITE_TRACE_ROW) ++rows;
  return 0;
}

int WatchConnection(sqlite3* connection, const char**, const sqlite3_api_routines*) {
  sqlite3_commit_hook(connection, &CountCommit, nullptr);
  sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &CountStep, nullptr);
  return SQLITE_OK;
}

}  // namespace

void CountNewConnections() {
  // SQLite takes the entry point as a function without parameters and calls it with these.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&WatchConnection));  // once, however often called
}

Counts Total() { return {commits.load(), statements.load(), rows.load()}; }

}  // namespace sqlitework
