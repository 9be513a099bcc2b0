/*
 * Opens the host's SQLite file and sets the modes the store relies on.
 */
#include "simhost/store/HostDatabase.h"

namespace simhost {
namespace {

constexpr int kBusyTimeoutMilliseconds = 10000;

}  // namespace

std::unique_ptr<win32::SqliteDatabase> OpenHostDatabase(const std::filesystem::path& file) {
  auto database = std::make_unique<win32::SqliteDatabase>(
      "simulated host database", file, win32::SqliteAccess::kReadWrite, kBusyTimeoutMilliseconds);
  // WAL mode stays in the file, but synchronous and foreign_keys hold for this connection only;
  // without foreign_keys the schema's cascading deletes would not run.
  database->Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
  return database;
}

}  // namespace simhost
