// The SQL of the host's state: systems, their server information, shares with their file
// extensions, directory tree, output queues, printer files, library lists, sessions and job log. It runs
// statements with bound parameters only and takes no transactions itself: SimulatedHost wraps
// each request in one. Every failure throws win32::SqliteError. Used from one thread at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/store/JobLogEntry.h"
#include "simhost/store/LibraryList.h"
#include "simhost/store/ObjectCatalog.h"
#include "platform/linux/SqliteDatabase.h"
#include "simhost/store/OutputQueue.h"
#include "simhost/store/PasswordHash.h"
#include "simhost/store/PrinterFile.h"
#include "simhost/store/ServerInformation.h"
#include "simhost/store/Session.h"
#include "simhost/store/ShareRecord.h"
#include "simhost/store/SystemInfo.h"

namespace simhost {

// A system with the row id its other objects refer to.
struct StoredSystem {
  std::int64_t id = 0;
  SystemInfo info;
};

class HostStore {
 public:
  explicit HostStore(win32::SqliteDatabase& database);

  // Inserts many shares of one system through one compiled statement pair; for bulk loads.
  class ShareInserter {
   public:
    explicit ShareInserter(win32::SqliteDatabase& database);
    // Inserts the share and its extensions; false (and nothing inserted) when the system has
    // a share of that name already.
    bool Insert(std::int64_t systemId, const ShareRecord& share);

   private:
    win32::SqliteDatabase& database_;
    win32::SqliteStatement share_;
    win32::SqliteStatement extension_;
  };

  std::optional<StoredSystem> FindSystem(std::string_view name);
  // In the order they were added.
  std::vector<SystemInfo> ListSystems();
  // The new system's id, or nothing when a system of that name exists.
  std::optional<std::int64_t> InsertSystem(const SystemInfo& system);

  ServerInformation ReadServerInformation(std::int64_t systemId);
  void WriteServerInformation(std::int64_t systemId, const ServerInformation& information);

  ShareInserter NewShareInserter() { return ShareInserter(database_); }
  // File shares first, then print shares, each ordered by name.
  std::vector<ShareRecord> ReadShares(std::int64_t systemId);
  std::optional<ShareRecord> FindShare(std::int64_t systemId, std::string_view name);
  // Writes every field and the extensions of the stored share named share.name (either case);
  // its name and kind stay as stored.
  void UpdateShare(std::int64_t systemId, const ShareRecord& share);
  // Removes the share of that name (either case) and its extensions; false when there is none.
  bool DeleteShare(std::int64_t systemId, std::string_view name);

  // Adds the directory and every parent of it; known directories are left alone.
  void InsertDirectory(std::int64_t systemId, std::string_view path);
  std::vector<std::string> ReadDirectories(std::int64_t systemId);
  // True for a directory of the tree; the root "/" is always there.
  bool HasDirectory(std::int64_t systemId, std::string_view path);

  // Each answers false when the object is there already.
  bool InsertOutputQueue(std::int64_t systemId, const OutputQueue& queue);
  bool InsertPrinterFile(std::int64_t systemId, const PrinterFile& file);
  bool InsertSession(std::int64_t systemId, const Session& session);
  std::vector<OutputQueue> ReadOutputQueues(std::int64_t systemId);
  std::vector<PrinterFile> ReadPrinterFiles(std::int64_t systemId);
  std::vector<Session> ReadSessions(std::int64_t systemId);
  bool HasOutputQueue(std::int64_t systemId, std::string_view library, std::string_view name);
  bool HasPrinterFile(std::int64_t systemId, std::string_view library, std::string_view name);
  // Ends the session of that identifier; false when there is none.
  bool DeleteSession(std::int64_t systemId, std::span<const std::uint8_t> sessionId);
  // Ends every session whose workstation name or address is `workstation` (either case);
  // answers how many.
  std::int64_t DeleteWorkstationSessions(std::int64_t systemId, std::string_view workstation);

  LibraryList ReadLibraryList(std::int64_t systemId);
  // Replaces the system's library list and current library.
  void WriteLibraryList(std::int64_t systemId, const LibraryList& list);
  // The printer files and output queues as the host's object lists select them.
  ObjectCatalog Objects() { return ObjectCatalog(database_); }

  // Appends to the job log; the oldest entries beyond the log's capacity are dropped.
  void AppendJobLog(std::int64_t systemId, const JobLogEntry& entry);
  // Oldest first.
  std::vector<JobLogEntry> ReadJobLog(std::int64_t systemId);

  // Sets the password hash of the user profile (upper-cased by the caller) on the system,
  // adding the profile when the system does not know it yet.
  void WriteUser(std::int64_t systemId, std::string_view profile, const PasswordHash& hash);
  // Every system that knows the user profile, with the profile's hash there, in system order.
  struct SystemUser {
    std::string system;
    PasswordHash hash;
  };
  std::vector<SystemUser> FindUser(std::string_view profile);

 private:
  win32::SqliteDatabase& database_;
};

}  // namespace simhost
