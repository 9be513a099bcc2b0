#include "simhost/store/HostSchema.h"

#include <sqlite3.h>

#include <iterator>
#include <string>

#include "platform/linux/SqliteDatabase.h"

namespace simhost {
namespace {

constexpr const char* kCreateTables = R"sql(
CREATE TABLE systems (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE COLLATE NOCASE,
  release TEXT NOT NULL,
  ccsid INTEGER NOT NULL
);
CREATE TABLE server_information (
  system_id INTEGER PRIMARY KEY REFERENCES systems(id) ON DELETE CASCADE,
  server_name TEXT NOT NULL,
  domain_name TEXT NOT NULL,
  description TEXT NOT NULL,
  reached_by_system_name INTEGER NOT NULL,
  network_authentication TEXT NOT NULL,
  file_server_running INTEGER NOT NULL,
  idle_timeout INTEGER NOT NULL
);
CREATE TABLE shares (
  id INTEGER PRIMARY KEY,
  system_id INTEGER NOT NULL REFERENCES systems(id) ON DELETE CASCADE,
  name TEXT NOT NULL COLLATE NOCASE,
  device_type INTEGER NOT NULL,
  description TEXT NOT NULL,
  permission INTEGER NOT NULL,
  maximum_users INTEGER NOT NULL,
  current_users INTEGER NOT NULL,
  path TEXT NOT NULL,
  text_conversion TEXT NOT NULL,
  text_conversion_ccsid INTEGER NOT NULL,
  output_queue TEXT NOT NULL,
  output_queue_library TEXT NOT NULL,
  print_type INTEGER NOT NULL,
  printer_text TEXT NOT NULL,
  printer_file TEXT NOT NULL,
  printer_file_library TEXT NOT NULL,
  published INTEGER NOT NULL,
  UNIQUE (system_id, name)
);
CREATE TABLE share_extensions (
  share_id INTEGER NOT NULL REFERENCES shares(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  extension TEXT NOT NULL,
  PRIMARY KEY (share_id, position)
);
CREATE TABLE directories (
  system_id INTEGER NOT NULL REFERENCES systems(id) ON DELETE CASCADE,
  path TEXT NOT NULL,
  PRIMARY KEY (system_id, path)
);
CREATE TABLE output_queues (
  system_id INTEGER NOT NULL REFERENCES systems(id) ON DELETE CASCADE,
  library TEXT NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL,
  PRIMARY KEY (system_id, library, name)
);
CREATE TABLE printer_files (
  system_id INTEGER NOT NULL REFERENCES systems(id) ON DELETE CASCADE,
  library TEXT NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL,
  PRIMARY KEY (system_id, library, name)
);
CREATE TABLE sessions (
  system_id INTEGER NOT NULL REFERENCES systems(id) ON DELETE CASCADE,
  session_id BLOB NOT NULL,
  user_name TEXT NOT NULL,
  workstation_name TEXT NOT NULL,
  workstation_address TEXT NOT NULL,
  open_files INTEGER NOT NULL,
  started TEXT NOT NULL,
  PRIMARY KEY (system_id, session_id)
);
CREATE TABLE job_log (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  system_id INTEGER NOT NULL REFERENCES systems(id) ON DELETE CASCADE,
  program TEXT NOT NULL,
  details TEXT NOT NULL
);
CREATE INDEX job_log_by_system ON job_log (system_id, id);
)sql";

// Since version 3: each system's library list and current library.
constexpr const char* kLibraryListTables = R"sql(
CREATE TABLE library_list (
  system_id INTEGER NOT NULL REFERENCES systems(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  library TEXT NOT NULL,
  PRIMARY KEY (system_id, position),
  UNIQUE (system_id, library)
);
CREATE TABLE current_library (
  system_id INTEGER PRIMARY KEY REFERENCES systems(id) ON DELETE CASCADE,
  library TEXT NOT NULL
);
)sql";

// Since version 4: the user profiles that may sign on to each system over the network, each
// with the salted scrypt hash of its password there. Made only where missing, so an upgrade
// from any earlier version, however that file came about, keeps users already there.
constexpr const char* kUsersTable = R"sql(
CREATE TABLE IF NOT EXISTS users (
  system_id INTEGER NOT NULL REFERENCES systems(id) ON DELETE CASCADE,
  user_profile TEXT NOT NULL,
  salt BLOB NOT NULL,
  hash BLOB NOT NULL,
  scrypt_n INTEGER NOT NULL,
  scrypt_r INTEGER NOT NULL,
  scrypt_p INTEGER NOT NULL,
  PRIMARY KEY (system_id, user_profile)
);
CREATE INDEX IF NOT EXISTS users_by_profile ON users (user_profile);
)sql";

constexpr const char* kDropTables = R"sql(
DROP TABLE IF EXISTS users;
DROP TABLE IF EXISTS job_log;
DROP TABLE IF EXISTS sessions;
DROP TABLE IF EXISTS current_library;
DROP TABLE IF EXISTS library_list;
DROP TABLE IF EXISTS printer_files;
DROP TABLE IF EXISTS output_queues;
DROP TABLE IF EXISTS directories;
DROP TABLE IF EXISTS share_extensions;
DROP TABLE IF EXISTS shares;
DROP TABLE IF EXISTS server_information;
DROP TABLE IF EXISTS systems;
)sql";

// Version 3 gives the systems a database already holds the list a new system starts with.
constexpr const char* kDefaultLibraryLists = R"sql(
INSERT INTO library_list (system_id, position, library)
  SELECT id, 1, 'QSYS' FROM systems UNION ALL SELECT id, 2, 'QSYS2' FROM systems
  UNION ALL SELECT id, 3, 'QUSRSYS' FROM systems UNION ALL SELECT id, 4, 'QGPL' FROM systems;
)sql";

// The steps from each earlier version to the next, each keeping what the database holds:
// kUpgrades[0] takes version 1 to 2, and so on. A step runs its statements in order.
struct UpgradeStep {
  const char* statements;
  const char* more = nullptr;
};
constexpr UpgradeStep kUpgrades[] = {
    // 2: sessions tell how many files they hold open and when they started.
    {R"sql(
ALTER TABLE sessions ADD COLUMN open_files INTEGER NOT NULL DEFAULT 0;
ALTER TABLE sessions ADD COLUMN started TEXT NOT NULL DEFAULT '';
)sql"},
    // 3: systems have a library list and a current library.
    {kLibraryListTables, kDefaultLibraryLists},
    // 4: user profiles, none at first: `sim add-user` adds them.
    {kUsersTable},
};
static_assert(std::size(kUpgrades) == kHostSchemaVersion - 1, "one step to every version");

void WriteVersion(win32::SqliteDatabase& database) {
  database.Execute("PRAGMA user_version = " + std::to_string(kHostSchemaVersion));
}

void CreateTables(win32::SqliteDatabase& database) {
  database.Execute(kCreateTables);
  database.Execute(kLibraryListTables);
  database.Execute(kUsersTable);
  WriteVersion(database);
}

}  // namespace

bool PrepareHostSchema(win32::SqliteDatabase& database) {
  const int version = database.UserVersion();
  if (version == kHostSchemaVersion) return false;
  if (version > 0 && version < kHostSchemaVersion) {
    for (int from = version; from < kHostSchemaVersion; ++from) {
      const UpgradeStep& step = kUpgrades[from - 1];
      database.Execute(step.statements);
      if (step.more != nullptr) database.Execute(step.more);
    }
    WriteVersion(database);
    return false;
  }
  if (version != 0) {
    database.Refuse(SQLITE_NOTADB, "has schema version " + std::to_string(version) +
                                       ", but this program knows only version " +
                                       std::to_string(kHostSchemaVersion));
  }
  CreateTables(database);
  return true;
}

void RecreateHostSchema(win32::SqliteDatabase& database) {
  database.Execute(kDropTables);
  CreateTables(database);
}

}  // namespace simhost
