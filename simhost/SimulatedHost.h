// The simulated Sendrel host: host systems, each with a release and a text CCSID, their file
// and print shares, directory tree, output queues, printer files, library list, sessions,
// server information and job log. Its state lives in a per-user SQLite database (SendrelDataDirectory() /
// "simhost.db" by default), created and seeded with the sample systems DEMO, MIDDLE and LEGACY
// on first use, by whichever process comes first. Every change runs as one transaction: a
// refused or failed request changes nothing. Text is UTF-8 here; the host programs lay it out
// as host text.
//
// Operations answer a Status naming the system concerned; only the constructor throws.
// An object is used from one thread at a time; several processes may share the database.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/ObjectSelection.h"
#include "simhost/ShareRefusal.h"
#include "simhost/Status.h"
#include "simhost/store/JobLogEntry.h"
#include "simhost/store/LibraryList.h"
#include "simhost/store/OutputQueue.h"
#include "simhost/store/PrinterFile.h"
#include "simhost/store/ServerInformation.h"
#include "simhost/store/Session.h"
#include "simhost/store/ShareRecord.h"
#include "simhost/store/SystemInfo.h"

namespace win32 {
class SqliteDatabase;
}

namespace simhost {

class HostStore;
struct StoredSystem;

// What Populate adds to a system.
struct PopulateCounts {
  int fileShares = 0;
  int printShares = 0;
  int sessions = 0;
  int printerFiles = 0;
};

class SimulatedHost {
 public:
  // Opens the per-user database, creating and seeding it on first use.
  // Throws win32::SqliteError (a std::runtime_error) when it cannot be opened or has an unknown
  // schema version.
  SimulatedHost();
  // The same over a database file of the caller's choice.
  explicit SimulatedHost(const std::filesystem::path& databaseFile);
  ~SimulatedHost();
  SimulatedHost(const SimulatedHost&) = delete;
  SimulatedHost& operator=(const SimulatedHost&) = delete;

  const std::filesystem::path& databaseFile() const { return databaseFile_; }
  // The per-user database file the default constructor opens.
  static std::filesystem::path DefaultDatabaseFile();

  // Systems in the order they were added.
  Status ListSystems(std::vector<SystemInfo>* systems);
  // The system of that name (either case); NotFound when there is none.
  Status FindSystem(std::string_view name, SystemInfo* system);
  // Adds an empty system with default server information ("<NAME>SRV"), no shares, and the
  // default library list (DefaultLibraryList). The release is six digits; the CCSID one the
  // host knows (37, 273, 500, 1200, ...).
  Status AddSystem(std::string_view name, std::string_view release, int ccsid = 37);
  // Drops everything, job logs included, and seeds the sample systems again.
  Status Reset();
  // Adds generated file shares (names "GF0000001", ...) and print shares ("GP0000001", ...)
  // with their directories and output queue, generated sessions (SessionGenerator.h) and
  // printer files (PrinterFileGenerator.h), skipping names and identifiers already taken; one
  // transaction. Counts are 0 to 1000000.
  Status Populate(std::string_view system, const PopulateCounts& counts);

  // Adds one share as given; a file share's path joins the directory tree, a print share's
  // output queue the system's queues. AlreadyExists for a name the system has.
  Status AddShare(std::string_view system, const ShareRecord& share);
  // Adds a directory and its parents to the system's tree.
  Status AddDirectory(std::string_view system, std::string_view path);
  // Adds a printer file; InvalidArgument for a library or name that is no object name
  // (ObjectSelection.h) or a description of more than 50 characters, AlreadyExists for one
  // the system has.
  Status AddPrinterFile(std::string_view system, const PrinterFile& file);
  // Replaces the library list and current library; InvalidArgument for a library that is no
  // object name or is listed twice.
  Status SetLibraryList(std::string_view system, const LibraryList& list);
  Status ReadLibraryList(std::string_view system, LibraryList* list);
  // Adds a session; InvalidArgument when it breaks the store's rules (CheckSession),
  // AlreadyExists when the system has one of that identifier.
  Status AddSession(std::string_view system, const Session& session);
  // Changes the given fields of the server information.
  Status SetServerInformation(std::string_view system, const ServerInformationChange& change);
  Status SetFileServerRunning(std::string_view system, bool running);

  // The requests of the host's share programs, each checked against the host's state (see
  // ShareRequestRules.h) and carried out in one transaction. *refusal says why the host
  // refused, None when the request was carried out; the Status reports the system and the
  // store only, or InvalidArgument when the values break the store's rules (CheckShare).
  //
  // Adds the share; a file share's path and a print share's output queue and printer file
  // must exist already.
  Status ServeAddShare(std::string_view system, const ShareRecord& share, ShareRefusal* refusal);
  // Changes the stored share of that name (either case) and kind: `edit` gets the stored
  // values and sets those the request sent. Name, kind and current users stay as stored.
  using ShareEdit = std::function<void(ShareRecord& share)>;
  Status ServeChangeShare(std::string_view system, std::string_view name, DeviceType type,
                          const ShareEdit& edit, ShareRefusal* refusal);
  // Removes the share of that name (either case), of either kind.
  Status ServeRemoveShare(std::string_view system, std::string_view name, ShareRefusal* refusal);

  // Ends the session of that identifier; *ended is false when the system has none.
  Status EndSession(std::string_view system, const std::array<std::uint8_t, 8>& sessionId,
                    bool* ended);
  // Ends every session of the workstation, given by name or address (either case); *ended
  // counts them.
  Status EndWorkstationSessions(std::string_view system, std::string_view workstation,
                                int* ended);

  Status ReadServerInformation(std::string_view system, ServerInformation* information);
  // File shares first, then print shares, each ordered by name.
  Status ReadShares(std::string_view system, std::vector<ShareRecord>* shares);
  // The share of that name (either case), or nothing in *share when the system has none.
  Status FindShare(std::string_view system, std::string_view name,
                   std::optional<ShareRecord>* share);
  Status ReadDirectories(std::string_view system, std::vector<std::string>* paths);
  Status ReadOutputQueues(std::string_view system, std::vector<OutputQueue>* queues);
  Status ReadPrinterFiles(std::string_view system, std::vector<PrinterFile>* files);
  Status ReadSessions(std::string_view system, std::vector<Session>* sessions);
  // The objects a list request selects, `limit` of them from the 0-based position `first`,
  // with the count of all it selects. A named library the system does not know gives an
  // empty page with libraryFound false; "*CURLIB" stands for the current library.
  Status ListObjects(std::string_view system, const ObjectSelection& selection,
                     std::int64_t first, std::int64_t limit, ObjectPage* page);
  // The stored extension list of the share of that name (either case), in order; NotFound
  // when the system has no such share.
  Status ReadShareExtensions(std::string_view system, std::string_view name,
                             std::vector<std::string>* extensions);

  // Sets the password of the user profile (either case) on the system, adding the profile
  // when the system does not know it; the host keeps only a salted hash. InvalidArgument for
  // a profile or password the host does not take.
  Status AddUser(std::string_view system, std::string_view user, std::string_view password);
  // The systems on which the user profile (either case) has this password, in *systems; empty
  // when it has it on none, be the profile unknown or the password wrong, and that takes as
  // long as a check of a known profile. Safe against guessing only with the caller's
  // slow-down of repeated failures.
  Status SignOn(std::string_view user, std::string_view password, std::vector<std::string>* systems);

  // The system's job log, oldest first.
  Status ReadJobLog(std::string_view system, std::vector<JobLogEntry>* entries);
  // Records a served call or description in the system's job log.
  Status AppendJobLog(std::string_view system, const JobLogEntry& entry);

 private:
  using SystemWork = std::function<Status(HostStore& store, const StoredSystem& system)>;

  // Runs work on the named system, reading only; store failures become StoreFailure.
  Status Read(std::string_view system, const SystemWork& work);
  // Runs work on the named system inside one transaction, committed when work answers Ok.
  Status Change(std::string_view system, const SystemWork& work);
  // Runs work inside one transaction, committed when it answers Ok.
  Status Transact(const std::function<Status(HostStore& store)>& work);
  // Runs a share request on the named system inside one transaction: refused with
  // FileServerStopped while the file server is stopped, else as work decides.
  using ShareWork = std::function<Status(HostStore& store, const StoredSystem& system,
                                         ShareRefusal* refusal)>;
  Status ServeShareRequest(std::string_view system, ShareRefusal* refusal, const ShareWork& work);

  std::filesystem::path databaseFile_;
  std::unique_ptr<win32::SqliteDatabase> database_;
  std::unique_ptr<HostStore> store_;
};

}  // namespace simhost
