/*
 * Keeps the simulated host's systems and what belongs to them in SQLite, turning rows into records
 * and back. A system's rows are addressed by its row id, which FindSystem or InsertSystem gives;
 * FindUser instead searches by profile across systems. System and share names match without regard
 * to ASCII case, because their columns are NOCASE, while libraries, queues, printer files,
 * directories and profiles match exactly. No method opens a transaction, though several run more
 * than one statement, so a caller that needs such a change to happen as a whole must hold one.
 */
#include "simhost/store/HostStore.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace simhost {

using win32::SqliteDatabase;
using win32::SqliteStatement;

namespace {

// A job log keeps the latest entries of a system; enough for any one console session or test.
constexpr std::int64_t kJobLogCapacity = 10000;
// Trimming happens when a new entry's id is a multiple of this, so a log may run past its capacity
// until the next trim.
constexpr std::int64_t kJobLogTrimInterval = 256;

// ShareFromRow reads these columns by position, so their order may change only together with it.
// The id comes first for the callers, who need it to fetch the extensions.
constexpr const char* kShareColumns =
    "id, name, device_type, description, permission, maximum_users, current_users, path, "
    "text_conversion, text_conversion_ccsid, output_queue, output_queue_library, print_type, "
    "printer_text, printer_file, printer_file_library, published";

// Builds a share from the row a query of kShareColumns stands on. Column 0, the id, is left to the
// caller, and so are the extensions, which have their own table.
ShareRecord ShareFromRow(const SqliteStatement& row) {
  ShareRecord share;
  share.name = row.Text(1);
  // Zero is a file share; every other number is read as a print share.
  share.type = row.Int(2) == 0 ? DeviceType::File : DeviceType::Print;
  share.description = row.Text(3);
  share.permission = static_cast<int>(row.Int(4));
  share.maximumUsers = static_cast<int>(row.Int(5));
  share.currentUsers = static_cast<int>(row.Int(6));
  share.path = row.Text(7);
  share.textConversion = row.Text(8);
  share.textConversionCcsid = static_cast<int>(row.Int(9));
  share.outputQueue = row.Text(10);
  share.outputQueueLibrary = row.Text(11);
  share.printType = static_cast<int>(row.Int(12));
  share.printerText = row.Text(13);
  share.printerFile = row.Text(14);
  share.printerFileLibrary = row.Text(15);
  share.published = row.Int(16) != 0;
  return share;
}

// Reads one share's extensions in their stored order; a share without extensions gives an empty
// list.
std::vector<std::string> ExtensionsOf(SqliteDatabase& database, std::int64_t shareId) {
  SqliteStatement query = database.Prepare(
      "SELECT extension FROM share_extensions WHERE share_id = ? ORDER BY position");
  query.Bind(1, shareId);
  std::vector<std::string> extensions;
  while (query.Step()) extensions.push_back(query.Text(0));
  return extensions;
}

// Runs the compiled insert into share_extensions once per extension, in order.
void InsertExtensions(SqliteStatement& insert, std::int64_t shareId,
                      const std::vector<std::string>& extensions) {
  for (std::size_t position = 0; position < extensions.size(); ++position) {
    // SQLite takes new values only on a statement that has been reset. Doing it before the bind
    // also readies a statement that an earlier share has left run.
    insert.Reset();
    insert.Bind(1, shareId)
        .Bind(2, static_cast<std::int64_t>(position))
        .Bind(3, extensions[position]);
    insert.Run();
  }
}

}  // namespace

// The tables must be there before a method is called: PrepareHostSchema makes them, not this
// class.
HostStore::HostStore(SqliteDatabase& database) : database_(database) {}

// Compiles both inserts once, so that adding many shares only binds and runs them. The statements
// belong to this database, which has to outlive the inserter.
HostStore::ShareInserter::ShareInserter(SqliteDatabase& database)
    : database_(database),
      share_(database.Prepare(
          "INSERT INTO shares (system_id, name, device_type, description, permission, "
          "maximum_users, current_users, path, text_conversion, text_conversion_ccsid, "
          "output_queue, output_queue_library, print_type, printer_text, printer_file, "
          "printer_file_library, published) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      extension_(database.Prepare(
          "INSERT INTO share_extensions (share_id, position, extension) VALUES (?, ?, ?)")) {}

// Answers false and adds nothing when the system already has a share of that name; "Reports" and
// "REPORTS" count as the same name.
bool HostStore::ShareInserter::Insert(std::int64_t systemId, const ShareRecord& share) {
  share_.Reset();
  // The numbers follow the column list in the constructor. With system_id in front, each is one
  // higher than the column's place in kShareColumns: name is 1 there and 2 here, published 16 and
  // 17.
  share_.Bind(1, systemId)
      .Bind(2, share.name)
      .Bind(3, static_cast<std::int64_t>(share.type))
      .Bind(4, share.description)
      .Bind(5, share.permission)
      .Bind(6, share.maximumUsers)
      .Bind(7, share.currentUsers)
      .Bind(8, share.path)
      .Bind(9, share.textConversion)
      .Bind(10, share.textConversionCcsid)
      .Bind(11, share.outputQueue)
      .Bind(12, share.outputQueueLibrary)
      .Bind(13, share.printType)
      .Bind(14, share.printerText)
      .Bind(15, share.printerFile)
      .Bind(16, share.printerFileLibrary)
      .Bind(17, share.published ? 1 : 0);
  if (!share_.RunUnlessDuplicate()) return false;
  // The new share's id is taken before any extension goes in, because each of those inserts moves
  // SQLite's last row id.
  InsertExtensions(extension_, database_.LastInsertId(), share.extensions);
  return true;
}

std::optional<StoredSystem> HostStore::FindSystem(std::string_view name) {
  SqliteStatement query =
      database_.Prepare("SELECT id, name, release, ccsid FROM systems WHERE name = ?");
  query.Bind(1, name);
  if (!query.Step()) return std::nullopt;
  StoredSystem system;
  system.id = query.Int(0);
  system.info.name = query.Text(1);
  // A stored release that does not parse becomes 000000, which compares lower than every release
  // constant, so the system gets none of what those releases add.
  system.info.release = HostRelease::Parse(query.Text(2)).value_or(HostRelease::Of(0, 0, 0));
  system.info.ccsid = static_cast<int>(query.Int(3));
  return system;
}

// Lists the systems by row id, not by name. A release that does not parse becomes 000000 here too,
// so one bad row does not stop the list.
std::vector<SystemInfo> HostStore::ListSystems() {
  SqliteStatement query = database_.Prepare("SELECT name, release, ccsid FROM systems ORDER BY id");
  std::vector<SystemInfo> systems;
  while (query.Step()) {
    SystemInfo system;
    system.name = query.Text(0);
    system.release = HostRelease::Parse(query.Text(1)).value_or(HostRelease::Of(0, 0, 0));
    system.ccsid = static_cast<int>(query.Int(2));
    systems.push_back(std::move(system));
  }
  return systems;
}

// The release is stored as its six-digit text, the only form Parse accepts when the row is read. A
// name already taken, in whatever case, gives nothing and leaves the stored system as it was.
std::optional<std::int64_t> HostStore::InsertSystem(const SystemInfo& system) {
  SqliteStatement insert =
      database_.Prepare("INSERT INTO systems (name, release, ccsid) VALUES (?, ?, ?)");
  insert.Bind(1, system.name).Bind(2, system.release.Text()).Bind(3, system.ccsid);
  if (!insert.RunUnlessDuplicate()) return std::nullopt;
  return database_.LastInsertId();
}


ServerInformation HostStore::ReadServerInformation(std::int64_t systemId) {
  SqliteStatement query = database_.Prepare(
      "SELECT server_name, domain_name, description, reached_by_system_name, "
      "network_authentication, file_server_running, idle_timeout "
      "FROM server_information WHERE system_id = ?");
  query.Bind(1, systemId);
  ServerInformation information;
  // A system without a row yet gets the defaults of ServerInformation, with no sign that nothing
  // was stored.
  if (!query.Step()) return information;
  information.serverName = query.Text(0);
  information.domainName = query.Text(1);
  information.description = query.Text(2);
  information.reachedBySystemName = query.Int(3) != 0;
  information.networkAuthentication = query.Text(4);
  information.fileServerRunning = query.Int(5) != 0;
  information.idleTimeoutSeconds = static_cast<int>(query.Int(6));
  return information;
}

// Writes the whole row: system_id is the primary key, so OR REPLACE drops an earlier row and puts
// this one in its place. To change one field, read the record, set the field and write everything
// back.
void HostStore::WriteServerInformation(std::int64_t systemId,
                                       const ServerInformation& information) {
  SqliteStatement write = database_.Prepare(
      "INSERT OR REPLACE INTO server_information (system_id, server_name, domain_name, "
      "description, reached_by_system_name, network_authentication, file_server_running, "
      "idle_timeout) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  write.Bind(1, systemId)
      .Bind(2, information.serverName)
      .Bind(3, information.domainName)
      .Bind(4, information.description)
      .Bind(5, information.reachedBySystemName ? 1 : 0)
      .Bind(6, information.networkAuthentication)
      .Bind(7, information.fileServerRunning ? 1 : 0)
      .Bind(8, information.idleTimeoutSeconds);
  write.Run();
}

// Gives file shares first, then print shares, each group by name without regard to case. The
// shares are read in one query and their extensions in a second, then joined in memory by the
// share's row id.
std::vector<ShareRecord> HostStore::ReadShares(std::int64_t systemId) {
  SqliteStatement query = database_.Prepare(
      std::string("SELECT ") + kShareColumns +
      " FROM shares WHERE system_id = ? ORDER BY device_type, name");
  query.Bind(1, systemId);
  std::vector<ShareRecord> shares;
  // Maps a share's row id to its place in the vector. An index stays right while the vector grows;
  // a pointer would not.
  std::unordered_map<std::int64_t, std::size_t> indexById;
  while (query.Step()) {
    indexById.emplace(query.Int(0), shares.size());
    shares.push_back(ShareFromRow(query));
  }
  // All extensions of the system in one pass, rather than one query per share.
  SqliteStatement extensions = database_.Prepare(
      "SELECT e.share_id, e.extension FROM share_extensions e JOIN shares s ON s.id = e.share_id "
      "WHERE s.system_id = ? ORDER BY e.share_id, e.position");
  extensions.Bind(1, systemId);
  while (extensions.Step()) {
    // Rows come by share and then position, so appending keeps each share's order. An id the first
    // query did not return is passed over.
    auto found = indexById.find(extensions.Int(0));
    if (found != indexById.end()) shares[found->second].extensions.push_back(extensions.Text(1));
  }
  return shares;
}

std::optional<ShareRecord> HostStore::FindShare(std::int64_t systemId, std::string_view name) {
  SqliteStatement query = database_.Prepare(std::string("SELECT ") + kShareColumns +
                                      " FROM shares WHERE system_id = ? AND name = ?");
  query.Bind(1, systemId).Bind(2, name);
  if (!query.Step()) return std::nullopt;
  ShareRecord share = ShareFromRow(query);
  // The id is read while the query still stands on the share's row; a further Step would leave it.
  share.extensions = ExtensionsOf(database_, query.Int(0));
  return share;
}

// Overwrites the stored share of that name and does nothing when there is none. The name and the
// device type are not among the columns set, so the stored spelling stays, and a file share stays
// one whatever the record says.
void HostStore::UpdateShare(std::int64_t systemId, const ShareRecord& share) {
  SqliteStatement find =
      database_.Prepare("SELECT id FROM shares WHERE system_id = ? AND name = ?");
  find.Bind(1, systemId).Bind(2, share.name);
  if (!find.Step()) return;
  std::int64_t shareId = find.Int(0);
  SqliteStatement update = database_.Prepare(
      "UPDATE shares SET description = ?, permission = ?, maximum_users = ?, current_users = ?, "
      "path = ?, text_conversion = ?, text_conversion_ccsid = ?, output_queue = ?, "
      "output_queue_library = ?, print_type = ?, printer_text = ?, printer_file = ?, "
      "printer_file_library = ?, published = ? WHERE id = ?");
  update.Bind(1, share.description)
      .Bind(2, share.permission)
      .Bind(3, share.maximumUsers)
      .Bind(4, share.currentUsers)
      .Bind(5, share.path)
      .Bind(6, share.textConversion)
      .Bind(7, share.textConversionCcsid)
      .Bind(8, share.outputQueue)
      .Bind(9, share.outputQueueLibrary)
      .Bind(10, share.printType)
      .Bind(11, share.printerText)
      .Bind(12, share.printerFile)
      .Bind(13, share.printerFileLibrary)
      .Bind(14, share.published ? 1 : 0)
      .Bind(15, shareId);
  update.Run();
  // The old extensions go before the new ones come, since positions start at 0 again and would
  // clash with the primary key (share_id, position). It also clears leftovers: going from three
  // extensions to one leaves nothing at positions 1 and 2.
  SqliteStatement clear = database_.Prepare("DELETE FROM share_extensions WHERE share_id = ?");
  clear.Bind(1, shareId);
  clear.Run();
  SqliteStatement insert = database_.Prepare(
      "INSERT INTO share_extensions (share_id, position, extension) VALUES (?, ?, ?)");
  InsertExtensions(insert, shareId, share.extensions);
}

// Answers whether a share of that name was there to remove. The cascade works only while
// foreign_keys is on, which OpenHostDatabase sees to.
bool HostStore::DeleteShare(std::int64_t systemId, std::string_view name) {
  // The share's extensions go with it: share_extensions cascades.
  SqliteStatement remove = database_.Prepare("DELETE FROM shares WHERE system_id = ? AND name = ?");
  remove.Bind(1, systemId).Bind(2, name);
  remove.Run();
  return database_.ChangedRows() > 0;
}

// Stores a directory together with its parents, so that HasDirectory finds each of them. OR IGNORE
// passes over those already stored, which lets "/data/a" and "/data/b" both bring "/data".
void HostStore::InsertDirectory(std::int64_t systemId, std::string_view path) {
  SqliteStatement insert =
      database_.Prepare("INSERT OR IGNORE INTO directories (system_id, path) VALUES (?, ?)");
  // "/data/reports" brings "/data" along; the root itself is always there.
  for (std::size_t end = path.find('/', 1); ; end = path.find('/', end + 1)) {
    // In "/data/reports" the first slash after the leading one is at 5, which gives "/data"; the
    // next search finds none, and substr up to npos gives the whole path.
    std::string_view prefix = path.substr(0, end);
    // An empty path stores nothing, and the root needs no row because HasDirectory answers for it
    // without one.
    if (!prefix.empty() && prefix != "/") {
      insert.Reset();
      insert.Bind(1, systemId).Bind(2, prefix);
      insert.Run();
    }
    // The loop ends here and not in its condition, because the whole path is stored in the very
    // round that finds no further slash. Going on would wrap npos + 1 to 0 and start over.
    if (end == std::string_view::npos) break;
  }
}

// The root is not in the list, since InsertDirectory stores no row for it.
std::vector<std::string> HostStore::ReadDirectories(std::int64_t systemId) {
  SqliteStatement query =
      database_.Prepare("SELECT path FROM directories WHERE system_id = ? ORDER BY path");
  query.Bind(1, systemId);
  std::vector<std::string> paths;
  while (query.Step()) paths.push_back(query.Text(0));
  return paths;
}

// Paths compare byte for byte, so "/Data" is not found when "/data" is stored.
bool HostStore::HasDirectory(std::int64_t systemId, std::string_view path) {
  if (path == "/") return true;
  SqliteStatement query =
      database_.Prepare("SELECT 1 FROM directories WHERE system_id = ? AND path = ?");
  query.Bind(1, systemId).Bind(2, path);
  return query.Step();
}

// Answers false when that library already has a queue of this name, and the stored description
// then stays. The key is system, library and name together, so two libraries may each hold a queue
// of the same name.
bool HostStore::InsertOutputQueue(std::int64_t systemId, const OutputQueue& queue) {
  SqliteStatement insert = database_.Prepare(
      "INSERT INTO output_queues (system_id, library, name, description) VALUES (?, ?, ?, ?)");
  insert.Bind(1, systemId).Bind(2, queue.library).Bind(3, queue.name).Bind(4, queue.description);
  return insert.RunUnlessDuplicate();
}

// Follows the rules of InsertOutputQueue, in a table of its own: a queue and a printer file may
// share library and name.
bool HostStore::InsertPrinterFile(std::int64_t systemId, const PrinterFile& file) {
  SqliteStatement insert = database_.Prepare(
      "INSERT INTO printer_files (system_id, library, name, description) VALUES (?, ?, ?, ?)");
  insert.Bind(1, systemId).Bind(2, file.library).Bind(3, file.name).Bind(4, file.description);
  return insert.RunUnlessDuplicate();
}

// The session id is unique within one system, and false means it is taken there; another system
// may use the same id.
bool HostStore::InsertSession(std::int64_t systemId, const Session& session) {
  SqliteStatement insert = database_.Prepare(
      "INSERT INTO sessions (system_id, session_id, user_name, workstation_name, "
      "workstation_address, open_files, started) VALUES (?, ?, ?, ?, ?, ?, ?)");
  insert.Bind(1, systemId)
      .BindBlob(2, session.id)
      .Bind(3, session.user)
      .Bind(4, session.workstationName)
      .Bind(5, session.workstationAddress)
      .Bind(6, session.openFiles)
      .Bind(7, session.started);
  return insert.RunUnlessDuplicate();
}

// The braces fill OutputQueue by position, so the SELECT has to name its columns in the order of
// the struct's members.
std::vector<OutputQueue> HostStore::ReadOutputQueues(std::int64_t systemId) {
  SqliteStatement query = database_.Prepare(
      "SELECT library, name, description FROM output_queues WHERE system_id = ? "
      "ORDER BY library, name");
  query.Bind(1, systemId);
  std::vector<OutputQueue> queues;
  while (query.Step()) queues.push_back({query.Text(0), query.Text(1), query.Text(2)});
  return queues;
}

// As with the output queues, the column order of the SELECT must match the members of PrinterFile.
std::vector<PrinterFile> HostStore::ReadPrinterFiles(std::int64_t systemId) {
  SqliteStatement query = database_.Prepare(
      "SELECT library, name, description FROM printer_files WHERE system_id = ? "
      "ORDER BY library, name");
  query.Bind(1, systemId);
  std::vector<PrinterFile> files;
  while (query.Step()) files.push_back({query.Text(0), query.Text(1), query.Text(2)});
  return files;
}

// The list comes in search order, by position. Without a current_library row the current library
// keeps its default.
LibraryList HostStore::ReadLibraryList(std::int64_t systemId) {
  LibraryList list;
  SqliteStatement libraries = database_.Prepare(
      "SELECT library FROM library_list WHERE system_id = ? ORDER BY position");
  libraries.Bind(1, systemId);
  while (libraries.Step()) list.libraries.push_back(libraries.Text(0));
  SqliteStatement current =
      database_.Prepare("SELECT library FROM current_library WHERE system_id = ?");
  current.Bind(1, systemId);
  if (current.Step()) list.current = current.Text(0);
  return list;
}

// Replaces the list and the current library together. The old rows are deleted first, as their
// positions and libraries would clash with the new ones under the table's unique keys.
void HostStore::WriteLibraryList(std::int64_t systemId, const LibraryList& list) {
  SqliteStatement clear = database_.Prepare("DELETE FROM library_list WHERE system_id = ?");
  clear.Bind(1, systemId).Run();
  SqliteStatement insert = database_.Prepare(
      "INSERT INTO library_list (system_id, position, library) VALUES (?, ?, ?)");
  std::int64_t position = 0;
  for (const std::string& library : list.libraries) {
    // Positions count from 1, as in the list an upgrade gives to older systems. A library named
    // twice breaks the UNIQUE rule on (system_id, library), so the list must hold each one once.
    insert.Bind(1, systemId).Bind(2, ++position).Bind(3, library).Run();
    insert.Reset();
  }
  SqliteStatement clearCurrent =
      database_.Prepare("DELETE FROM current_library WHERE system_id = ?");
  clearCurrent.Bind(1, systemId).Run();
  // No current library is stored as no row, not as an empty name; the earlier row is already gone
  // by now.
  if (list.current.empty()) return;
  SqliteStatement current =
      database_.Prepare("INSERT INTO current_library (system_id, library) VALUES (?, ?)");
  current.Bind(1, systemId).Bind(2, list.current).Run();
}

// Orders by SQLite's own rowid, which follows the order in which sessions were added, since the
// primary key is not a counter.
std::vector<Session> HostStore::ReadSessions(std::int64_t systemId) {
  SqliteStatement query = database_.Prepare(
      "SELECT session_id, user_name, workstation_name, workstation_address, open_files, started "
      "FROM sessions "
      "WHERE system_id = ? ORDER BY rowid");
  query.Bind(1, systemId);
  std::vector<Session> sessions;
  while (query.Step()) {
    Session session;
    std::vector<std::uint8_t> id = query.Blob(0);
    // Copies no more than either side holds: a stored id that is too long is cut, and a short one
    // is not read past its end.
    std::copy_n(id.begin(), std::min(id.size(), session.id.size()), session.id.begin());
    session.user = query.Text(1);
    session.workstationName = query.Text(2);
    session.workstationAddress = query.Text(3);
    session.openFiles = static_cast<std::int32_t>(query.Int(4));
    session.started = query.Text(5);
    sessions.push_back(std::move(session));
  }
  return sessions;
}

// Looks only in the library named, with exact spelling; the library list plays no part here.
bool HostStore::HasOutputQueue(std::int64_t systemId, std::string_view library,
                               std::string_view name) {
  SqliteStatement query = database_.Prepare(
      "SELECT 1 FROM output_queues WHERE system_id = ? AND library = ? AND name = ?");
  query.Bind(1, systemId).Bind(2, library).Bind(3, name);
  return query.Step();
}

// An empty name is looked up like any other, so a caller for whom it means "no printer file" has
// to test for that first.
bool HostStore::HasPrinterFile(std::int64_t systemId, std::string_view library,
                               std::string_view name) {
  SqliteStatement query = database_.Prepare(
      "SELECT 1 FROM printer_files WHERE system_id = ? AND library = ? AND name = ?");
  query.Bind(1, systemId).Bind(2, library).Bind(3, name);
  return query.Step();
}

// The whole identifier must match. False tells the caller that the system has no such session.
bool HostStore::DeleteSession(std::int64_t systemId, std::span<const std::uint8_t> sessionId) {
  SqliteStatement remove =
      database_.Prepare("DELETE FROM sessions WHERE system_id = ? AND session_id = ?");
  remove.Bind(1, systemId).BindBlob(2, sessionId);
  remove.Run();
  return database_.ChangedRows() > 0;
}

// The one value bound as ?2 is compared with both columns, so a caller may give a name or an
// address, in any case. Every matching session goes, and the count is returned; 0 means none
// matched.
std::int64_t HostStore::DeleteWorkstationSessions(std::int64_t systemId,
                                                  std::string_view workstation) {
  SqliteStatement remove = database_.Prepare(
      "DELETE FROM sessions WHERE system_id = ?1 AND (workstation_name = ?2 COLLATE NOCASE OR "
      "workstation_address = ?2 COLLATE NOCASE)");
  remove.Bind(1, systemId).Bind(2, workstation);
  remove.Run();
  return database_.ChangedRows();
}

// Adds one entry, its details packed into a single text that ReadJobLog unpacks with
// DecodeDetails.
void HostStore::AppendJobLog(std::int64_t systemId, const JobLogEntry& entry) {
  SqliteStatement insert =
      database_.Prepare("INSERT INTO job_log (system_id, program, details) VALUES (?, ?, ?)");
  insert.Bind(1, systemId).Bind(2, entry.program).Bind(3, entry.EncodeDetails());
  insert.Run();
  // Trimming walks the capacity's worth of index entries, so it is done now and then only.
  if (database_.LastInsertId() % kJobLogTrimInterval != 0) return;
  // The subquery finds the oldest entry to keep: newest first, skipping 9999 leads to the 10000th,
  // and lower ids are deleted. A log with fewer entries gives NULL there, the comparison is then
  // not true, and nothing goes.
  SqliteStatement trim = database_.Prepare(
      "DELETE FROM job_log WHERE system_id = ?1 AND id < (SELECT id FROM job_log "
      "WHERE system_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)");
  trim.Bind(1, systemId).Bind(2, kJobLogCapacity - 1);
  trim.Run();
}

// Gives the entries oldest first, since ids grow with each append.
std::vector<JobLogEntry> HostStore::ReadJobLog(std::int64_t systemId) {
  SqliteStatement query =
      database_.Prepare("SELECT program, details FROM job_log WHERE system_id = ? ORDER BY id");
  query.Bind(1, systemId);
  std::vector<JobLogEntry> entries;
  while (query.Step()) {
    JobLogEntry entry;
    entry.program = query.Text(0);
    entry.details = JobLogEntry::DecodeDetails(query.Text(1));
    entries.push_back(std::move(entry));
  }
  return entries;
}


// Adds a user or, when the system already has the profile, gives it a new password. Salt, hash and
// the three scrypt numbers change in one statement, because a hash can be checked only with the
// values it was made with.
void HostStore::WriteUser(std::int64_t systemId, std::string_view profile, const PasswordHash& hash) {
  SqliteStatement upsert = database_.Prepare(
      "INSERT INTO users (system_id, user_profile, salt, hash, scrypt_n, scrypt_r, scrypt_p) "
      "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (system_id, user_profile) DO UPDATE SET "
      "salt = excluded.salt, hash = excluded.hash, scrypt_n = excluded.scrypt_n, "
      "scrypt_r = excluded.scrypt_r, scrypt_p = excluded.scrypt_p");
  upsert.Bind(1, systemId).Bind(2, profile).BindBlob(3, hash.salt).BindBlob(4, hash.hash);
  // SQLite integers are signed 64-bit numbers, so the unsigned scrypt values are converted before
  // they are bound.
  upsert.Bind(5, static_cast<std::int64_t>(hash.n)).Bind(6, std::int64_t{hash.r}).Bind(7, std::int64_t{hash.p});
  upsert.Run();
}

// The same profile may exist on several systems with a different password on each, so the answer
// is a list, ordered by system id and empty for an unknown profile. The search uses the index
// users_by_profile, as the primary key starts with the system.
std::vector<HostStore::SystemUser> HostStore::FindUser(std::string_view profile) {
  SqliteStatement query = database_.Prepare(
      "SELECT systems.name, salt, hash, scrypt_n, scrypt_r, scrypt_p FROM users "
      "JOIN systems ON systems.id = users.system_id WHERE user_profile = ? ORDER BY systems.id");
  query.Bind(1, profile);
  std::vector<SystemUser> users;
  while (query.Step()) {
    SystemUser user;
    user.system = query.Text(0);
    user.hash.salt = query.Blob(1);
    user.hash.hash = query.Blob(2);
    // Negative or oversized values stay out of range and so never match.
    constexpr std::int64_t kMaxUint32 = std::numeric_limits<std::uint32_t>::max();
    // Here a lower bound is enough, since a non-negative 64-bit value fits the unsigned type. The
    // next two are narrowed to 32 bits and need both ends: -5 becomes 0, and 4294967296 becomes
    // 4294967295 where a bare cast would give 0.
    user.hash.n = static_cast<std::uint64_t>(std::max<std::int64_t>(query.Int(3), 0));
    user.hash.r = static_cast<std::uint32_t>(std::clamp<std::int64_t>(query.Int(4), 0, kMaxUint32));
    user.hash.p = static_cast<std::uint32_t>(std::clamp<std::int64_t>(query.Int(5), 0, kMaxUint32));
    users.push_back(std::move(user));
  }
  return users;
}

}  // namespace simhost
