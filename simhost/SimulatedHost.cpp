/*
 * Keeps the simulated systems in one SQLite database and offers the operations on them. A method
 * that writes to one system runs its work through Change, which finds the system and does the work
 * in one transaction; a method that only reads one goes through Read, which opens none. The
 * requests of the share programs pass through ServeShareRequest on top of Change, which adds a
 * second kind of answer, the refusal. In these paths a store error surfaces as a StoreFailure
 * status, and a failing status from the work keeps its writes from being committed.
 */
#include "simhost/SimulatedHost.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/linux/SqliteError.h"
#include "platform/linux/SqliteTransaction.h"
#include "platform/linux/StateDirectories.h"
#include "simhost/HostRules.h"
#include "simhost/PasswordHashing.h"
#include "simhost/PrinterFileGenerator.h"
#include "simhost/SampleSystems.h"
#include "simhost/SessionGenerator.h"
#include "simhost/ShareGenerator.h"
#include "simhost/ShareRequestRules.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/store/HostDatabase.h"
#include "simhost/store/HostSchema.h"
#include "simhost/store/HostStore.h"

namespace simhost {
namespace {

// Generated names carry seven digits after a two-letter prefix.
constexpr int kPopulateMaximum = 1'000'000;

Status NoSuchSystem(std::string_view name) {
  return Status::NotFound("system " + std::string(name) + " does not exist on the simulated host");
}

// Throws instead of returning a status, so callers must run inside Change, where the error ends
// the transaction uncommitted and becomes a StoreFailure. AddSystem admits only known CCSIDs, so a
// failure here means that the stored row is wrong.
std::unique_ptr<HostTextCodec> CodecFor(const SystemInfo& system) {
  auto codec = HostTextCodec::Open(system.ccsid);
  if (!codec) {
    throw win32::SqliteError(SQLITE_CORRUPT, "system " + system.name + " has CCSID " +
                                                 std::to_string(system.ccsid) +
                                                 ", which the host does not know");
  }
  return codec;
}

ServerInformation DefaultServerInformation(const std::string& systemName) {
  ServerInformation information;
  // The name is cut to leave room for the three letters of the suffix, so a long system name loses
  // its own end and never the "SRV".
  information.serverName = systemName.substr(0, kServerNameLength - 3) + "SRV";
  information.domainName = "WORKGROUP";
  information.description = "File server of " + systemName;
  return information;
}

// Touches only the ASCII letters a to z, whatever the locale. AddUser stores profiles in this form
// and SignOn looks them up in it, so both must keep using the same folding.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

SimulatedHost::SimulatedHost() : SimulatedHost(DefaultDatabaseFile()) {}

std::filesystem::path SimulatedHost::DefaultDatabaseFile() {
  return win32::SendrelDataDirectory() / "simhost.db";
}

// Unlike the other methods, the constructor has no status to return: an error while opening,
// preparing or seeding leaves it as an exception.
SimulatedHost::SimulatedHost(const std::filesystem::path& databaseFile)
    : databaseFile_(databaseFile),
      database_(OpenHostDatabase(databaseFile)),
      store_(std::make_unique<HostStore>(*database_)) {
  // The schema check and the seeding share one immediate transaction, so of two processes
  // opening a new file at once exactly one seeds it.
  win32::SqliteTransaction transaction(*database_);
  // Seeding needs an empty store, so it runs only when the schema step reports true; an existing
  // database keeps its systems.
  if (PrepareHostSchema(*database_)) SeedSampleSystems(*store_);
  transaction.Commit();
}

// Defined here, where HostStore is a complete type, as the unique_ptr that owns the store needs
// for deleting it.
SimulatedHost::~SimulatedHost() = default;

// The status decides the outcome: only an ok one commits, so work that has already written can
// still back out by returning a failure. Work that returns ok without writing, as a refused share
// request does, commits nothing new. Exceptions other than SqliteError pass through to the caller,
// also without a commit.
Status SimulatedHost::Transact(const std::function<Status(HostStore& store)>& work) {
  try {
    win32::SqliteTransaction transaction(*database_);
    Status status = work(*store_);
    if (status.ok()) transaction.Commit();
    return status;
  } catch (const win32::SqliteError& error) {
    return Status::StoreFailure(error.what());
  }
}

// The lookup happens inside the transaction, so the id handed to the work still belongs to the
// system when the work writes. An unknown system ends in NotFound before the work runs.
Status SimulatedHost::Change(std::string_view system, const SystemWork& work) {
  return Transact([&](HostStore& store) {
    std::optional<StoredSystem> found = store.FindSystem(system);
    if (!found) return NoSuchSystem(system);
    return work(store, *found);
  });
}

// The counterpart of Change for work that only reads. Work that writes belongs in Change, since
// nothing here groups its writes or takes them back on a failing status.
Status SimulatedHost::Read(std::string_view system, const SystemWork& work) {
  try {
    std::optional<StoredSystem> found = store_->FindSystem(system);
    if (!found) return NoSuchSystem(system);
    return work(*store_, *found);
  } catch (const win32::SqliteError& error) {
    return Status::StoreFailure(error.what());
  }
}

// There is no single system to look up, so this does its own error handling instead of using Read.
// On a store error the caller's vector is left as it was.
Status SimulatedHost::ListSystems(std::vector<SystemInfo>* systems) {
  try {
    *systems = store_->ListSystems();
    return Status::Ok();
  } catch (const win32::SqliteError& error) {
    return Status::StoreFailure(error.what());
  }
}

// Read has to find the system anyway, so the work only copies what was found.
Status SimulatedHost::FindSystem(std::string_view name, SystemInfo* system) {
  return Read(name, [&](HostStore&, const StoredSystem& found) {
    *system = found.info;
    return Status::Ok();
  });
}

// The values are checked before a transaction is opened, so a bad request never touches the
// database. The name is reported as typed in those errors but stored in upper case.
Status SimulatedHost::AddSystem(std::string_view name, std::string_view release, int ccsid) {
  if (Status status = CheckSystemName(name); !status.ok()) return status;
  std::optional<HostRelease> parsed = HostRelease::Parse(release);
  if (!parsed) {
    return Status::InvalidArgument("system " + std::string(name) + ": release '" +
                                   std::string(release) + "' is not six digits such as 060100");
  }
  // CodecFor relies on this check: a system with an unknown CCSID would fail later, in each
  // operation that needs its codec.
  if (!HostTextCodec::IsKnownCcsid(ccsid)) {
    return Status::InvalidArgument("system " + std::string(name) + ": CCSID " +
                                   std::to_string(ccsid) + " is not a host text CCSID");
  }
  SystemInfo system{Upper(name), *parsed, ccsid};
  return Transact([&](HostStore& store) {
    // No id means that the name is taken; the failing status then ends the transaction with
    // nothing added.
    std::optional<std::int64_t> id = store.InsertSystem(system);
    if (!id) return Status::AlreadyExists("system " + system.name + " exists already");
    // The defaults are written in the same transaction as the system, so no other connection sees
    // a system without its server information and library list.
    store.WriteServerInformation(*id, DefaultServerInformation(system.name));
    store.WriteLibraryList(*id, DefaultLibraryList());
    return Status::Ok();
  });
}

Status SimulatedHost::AddUser(std::string_view system, std::string_view user,
                              std::string_view password) {
  if (Status status = CheckUserProfile(user); !status.ok()) return status;
  if (Status status = CheckPassword(password); !status.ok()) return status;
  PasswordHash hash;
  try {
    // Hashing comes before the transaction, so the database is not held while it runs. It reports
    // failure by a runtime_error, which Transact would not catch, hence the handler here.
    hash = HashPassword(password);
  } catch (const std::runtime_error& error) {
    return Status::StoreFailure(error.what());
  }
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    store.WriteUser(found.id, Upper(user), hash);
    return Status::Ok();
  });
}

// Fills the list with the systems where this user has this password. A wrong password, an unknown
// user and a malformed name all give Ok with an empty list, so callers must look at the list and
// not only at the status; a failure means that the store could not be read.
Status SimulatedHost::SignOn(std::string_view user, std::string_view password,
                             std::vector<std::string>* systems) {
  systems->clear();
  std::vector<HostStore::SystemUser> known;
  try {
    // A name that could not be a profile is not looked up and counts as unknown, instead of ending
    // in an error of its own.
    if (CheckUserProfile(user).ok()) known = store_->FindUser(Upper(user));
  } catch (const win32::SqliteError& error) {
    return Status::StoreFailure(error.what());
  }
  if (known.empty()) {
    // The result is unused: the call makes an unknown user cost a password check too, as a user
    // known on one system does.
    PasswordMatches(DecoyPasswordHash(), password);
    return Status::Ok();
  }
  // Each system holds its own hash for the user, so one match says nothing about the others. A
  // user known on three systems with the same password on two of them gets those two.
  for (const HostStore::SystemUser& entry : known) {
    if (PasswordMatches(entry.hash, password)) systems->push_back(entry.system);
  }
  return Status::Ok();
}

// Dropping the old contents and seeding the new share one transaction, so an error in the seeding
// leaves the old database in place.
Status SimulatedHost::Reset() {
  return Transact([&](HostStore& store) {
    RecreateHostSchema(*database_);
    SeedSampleSystems(store);
    return Status::Ok();
  });
}

// The counts are of rows to add, not totals to reach: with GF0000001 and GF0000002 present, a
// count of 3 adds GF0000003 to GF0000005. All four kinds are added in one transaction, so an error
// part of the way leaves none of them.
Status SimulatedHost::Populate(std::string_view system, const PopulateCounts& counts) {
  // Zero is valid and skips that kind. The check covers all counts before the first insert.
  for (int count : {counts.fileShares, counts.printShares, counts.sessions, counts.printerFiles}) {
    if (count < 0 || count > kPopulateMaximum) {
      return Status::InvalidArgument("system " + std::string(system) +
                                     ": counts must be 0 to 1000000");
    }
  }
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    ShareGenerator generator(found.info);
    HostStore::ShareInserter inserter = store.NewShareInserter();
    if (counts.printShares > 0) store.InsertOutputQueue(found.id, generator.outputQueue());
    // Numbers taken by earlier populates or by hand are skipped, so the counts always hold.
    for (int number = 1, added = 0; added < counts.fileShares; ++number) {
      ShareRecord share = generator.FileShare(number);
      // A taken name moves on to the next number without counting. The directory is added only for
      // a share that was inserted, so a skipped number leaves none behind.
      if (!inserter.Insert(found.id, share)) continue;
      store.InsertDirectory(found.id, share.path);
      ++added;
    }
    for (int number = 1, added = 0; added < counts.printShares; ++number) {
      // The number advances at each turn but the count only on success; the two loops below work
      // the same way.
      if (inserter.Insert(found.id, generator.PrintShare(number))) ++added;
    }
    for (int number = 1, added = 0; added < counts.sessions; ++number) {
      if (store.InsertSession(found.id, SessionGenerator::Make(number))) ++added;
    }
    for (int number = 1, added = 0; added < counts.printerFiles; ++number) {
      if (store.InsertPrinterFile(found.id, GeneratedPrinterFile(number))) ++added;
    }
    return Status::Ok();
  });
}

// Sets a share up directly, whereas ServeAddShare answers as the host would. It works with the
// file server stopped, and it adds the directory or output queue that the share names instead of
// refusing when it is missing.
Status SimulatedHost::AddShare(std::string_view system, const ShareRecord& share) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    auto codec = CodecFor(found.info);
    if (Status status = CheckShare(share, found.info, *codec); !status.ok()) return status;
    // The insert itself detects a taken name, so no lookup comes first.
    if (!store.NewShareInserter().Insert(found.id, share)) {
      return Status::AlreadyExists("system " + found.info.name + " has a share " + share.name +
                                   " already");
    }
    if (share.type == DeviceType::File) {
      store.InsertDirectory(found.id, share.path);
    } else {
      // A share record carries only the queue's library and name, so the description is left
      // empty.
      store.InsertOutputQueue(found.id, {share.outputQueueLibrary, share.outputQueue, ""});
    }
    return Status::Ok();
  });
}

Status SimulatedHost::AddDirectory(std::string_view system, std::string_view path) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    auto codec = CodecFor(found.info);
    // The check needs the system's release information and codec, so it runs inside the
    // transaction, after the lookup.
    if (Status status = CheckDirectory(path, found.info, *codec); !status.ok()) return status;
    store.InsertDirectory(found.id, path);
    return Status::Ok();
  });
}

Status SimulatedHost::AddPrinterFile(std::string_view system, const PrinterFile& file) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    auto codec = CodecFor(found.info);
    // The description is measured as encoded in the system's CCSID, since that is the form that
    // must fit the host field; the length of the string itself can differ.
    if (!IsObjectName(file.library) || !IsObjectName(file.name) ||
        codec->Encode(file.description).size() > kDescriptionLength) {
      return Status::InvalidArgument("system " + found.info.name + ": printer file " +
                                     file.library + "/" + file.name +
                                     " needs object names and a description of at most 50 "
                                     "characters");
    }
    if (store.InsertPrinterFile(found.id, file)) return Status::Ok();
    return Status::AlreadyExists("system " + found.info.name + " has a printer file " +
                                 file.library + "/" + file.name + " already");
  });
}

// Checks the whole list before anything is written, so a bad entry leaves the stored list
// unchanged. The order of the entries is kept.
Status SimulatedHost::SetLibraryList(std::string_view system, const LibraryList& list) {
  std::vector<std::string> seen;
  for (const std::string& library : list.libraries) {
    // Only names that passed are remembered, so a repeated one is always a proper name and the
    // message can give one reason. In QGPL, QTEMP, QGPL the third entry is refused as being there
    // twice.
    bool repeated = std::find(seen.begin(), seen.end(), library) != seen.end();
    if (!IsObjectName(library) || repeated) {
      return Status::InvalidArgument("system " + std::string(system) + ": library '" + library +
                                     "' cannot be in the library list" +
                                     (repeated ? " twice" : ": it is no library name"));
    }
    seen.push_back(library);
  }
  // An empty current library is allowed and means that none is set; ListObjects then takes the
  // default.
  if (!list.current.empty() && !IsObjectName(list.current)) {
    return Status::InvalidArgument("system " + std::string(system) + ": current library '" +
                                   list.current + "' is no library name");
  }
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    store.WriteLibraryList(found.id, list);
    return Status::Ok();
  });
}

Status SimulatedHost::ReadLibraryList(std::string_view system, LibraryList* list) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *list = store.ReadLibraryList(found.id);
    return Status::Ok();
  });
}

// Finds the objects that match the selection and returns one window of them, given by first and
// limit, along with the total of all matches. The selection is first turned into a query, whose
// library part depends on how the libraries were chosen.
Status SimulatedHost::ListObjects(std::string_view system, const ObjectSelection& selection,
                                  std::int64_t first, std::int64_t limit, ObjectPage* page) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    using Libraries = ObjectSelection::Libraries;
    *page = ObjectPage{};
    // Starts without any restriction on libraries; the cases below add one where it is needed.
    ObjectQuery query{selection.kind, {}, false, selection.name};
    std::string named = selection.library;
    // The current library is resolved to its name first, so that from here on it is handled like a
    // named one.
    if (selection.libraries == Libraries::Current) {
      named = store.ReadLibraryList(found.id).CurrentOrDefault();
    }
    switch (selection.libraries) {
      case Libraries::Named:
      case Libraries::Current:
        // A missing library is an answer and not an error: the status is Ok and the page says that
        // the library was not found, which differs from a library without matching objects.
        if (!store.Objects().HasLibrary(found.id, named)) {
          page->libraryFound = false;
          return Status::Ok();
        }
        query.library = {TextMatch::Kind::Exact, named};
        break;
      // A prefix that fits no library is not reported as missing; it simply matches no objects.
      case Libraries::Generic:
        query.library = {TextMatch::Kind::Prefix, selection.library};
        break;
      case Libraries::LibraryList:
        query.libraryList = true;
        break;
      // Leaves the query as it started, open to objects of all libraries.
      case Libraries::All:
        break;
    }
    ObjectCatalog catalog = store.Objects();
    // Count and Read must get the same query, or the total would not belong to the objects shown.
    page->total = catalog.Count(found.id, query);
    page->objects = catalog.Read(found.id, query, first, limit);
    return Status::Ok();
  });
}

Status SimulatedHost::AddSession(std::string_view system, const Session& session) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    auto codec = CodecFor(found.info);
    if (Status status = CheckSession(session, found.info, *codec); !status.ok()) return status;
    // The insert refuses an identifier that the system already has, so no lookup comes first.
    if (store.InsertSession(found.id, session)) return Status::Ok();
    return Status::AlreadyExists("system " + found.info.name +
                                 " has a session of that identifier already");
  });
}

// Reads the stored values, lays the given ones over them and writes the whole back in one
// transaction, so a change made by another process in between is not lost. Whether the file server
// runs is not part of the change; SetFileServerRunning sets that.
Status SimulatedHost::SetServerInformation(std::string_view system,
                                           const ServerInformationChange& change) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    ServerInformation information = store.ReadServerInformation(found.id);
    // Each test asks whether a value was given, not what it is, so an empty text, a false or a 0
    // is still applied.
    if (change.serverName) information.serverName = *change.serverName;
    if (change.domainName) information.domainName = *change.domainName;
    if (change.description) information.description = *change.description;
    if (change.reachedBySystemName) information.reachedBySystemName = *change.reachedBySystemName;
    if (change.networkAuthentication) {
      information.networkAuthentication = *change.networkAuthentication;
    }
    if (change.idleTimeoutSeconds) information.idleTimeoutSeconds = *change.idleTimeoutSeconds;
    auto codec = CodecFor(found.info);
    // The merged record is checked, not just the change, because that is what gets stored.
    if (Status status = CheckServerInformation(information, found.info, *codec); !status.ok()) {
      return status;
    }
    store.WriteServerInformation(found.id, information);
    return Status::Ok();
  });
}

// Changes one flag and rewrites the other values as read, so no check of them is needed. While it
// is false, ServeShareRequest refuses each request.
Status SimulatedHost::SetFileServerRunning(std::string_view system, bool running) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    ServerInformation information = store.ReadServerInformation(found.id);
    information.fileServerRunning = running;
    store.WriteServerInformation(found.id, information);
    return Status::Ok();
  });
}

// Gives two answers that callers must read in order. A failing status means that the request could
// not be judged or was invalid; with Ok, the refusal says whether the host carried it out. For an
// unknown system the refusal stays None, so None alone is no success.
Status SimulatedHost::ServeShareRequest(std::string_view system, ShareRefusal* refusal,
                                        const ShareWork& work) {
  *refusal = ShareRefusal::None;
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    *refusal = RefusalWhileStopped(store, found.id);
    // A refusal is a proper answer of the host, so the status is Ok and the work is not run.
    if (*refusal != ShareRefusal::None) return Status::Ok();
    return work(store, found, refusal);
  });
}

// The host's state is judged before the values: a share with a taken name and a bad description is
// refused as ShareExists, not reported as invalid.
Status SimulatedHost::ServeAddShare(std::string_view system, const ShareRecord& share,
                                    ShareRefusal* refusal) {
  return ServeShareRequest(system, refusal, [&](HostStore& store, const StoredSystem& found,
                                                ShareRefusal* outcome) {
    *outcome = RefusalToAdd(store, found.id, share);
    if (*outcome != ShareRefusal::None) return Status::Ok();
    auto codec = CodecFor(found.info);
    if (Status status = CheckShare(share, found.info, *codec); !status.ok()) return status;
    // The result is not needed, because RefusalToAdd found the name free within this same
    // transaction.
    store.NewShareInserter().Insert(found.id, share);
    return Status::Ok();
  });
}

// Lets the caller's edit work on a copy of the stored share, then judges and stores the result.
// Reading and writing share one transaction, so the edit starts from current values.
Status SimulatedHost::ServeChangeShare(std::string_view system, std::string_view name,
                                       DeviceType type, const ShareEdit& edit,
                                       ShareRefusal* refusal) {
  return ServeShareRequest(system, refusal, [&](HostStore& store, const StoredSystem& found,
                                                ShareRefusal* outcome) {
    std::optional<ShareRecord> stored = store.FindShare(found.id, name);
    // A share of the other kind counts as missing, so a request to change a file share cannot
    // alter a print share of that name.
    if (!stored || stored->type != type) {
      *outcome = ShareRefusal::ShareMissing;
      return Status::Ok();
    }
    ShareRecord changed = *stored;
    edit(changed);
    // Restores what an edit may not change, whatever it did to the copy. The name and type must
    // stay those of the share that was found, and the number of current users is no setting.
    changed.name = stored->name;
    changed.type = stored->type;
    changed.currentUsers = stored->currentUsers;
    *outcome = RefusalToChange(store, found.id, *stored, changed);
    if (*outcome != ShareRefusal::None) return Status::Ok();
    auto codec = CodecFor(found.info);
    if (Status status = CheckShare(changed, found.info, *codec); !status.ok()) return status;
    store.UpdateShare(found.id, changed);
    return Status::Ok();
  });
}

Status SimulatedHost::ServeRemoveShare(std::string_view system, std::string_view name,
                                       ShareRefusal* refusal) {
  return ServeShareRequest(system, refusal, [&](HostStore& store, const StoredSystem& found,
                                                ShareRefusal* outcome) {
    // The deletion tells whether there was such a share, so no lookup is needed. No kind is asked
    // for, in contrast to ServeChangeShare.
    if (!store.DeleteShare(found.id, name)) *outcome = ShareRefusal::ShareMissing;
    return Status::Ok();
  });
}

// A session that does not exist is no error: the status is Ok and ended is false. With a failing
// status, ended is not set.
Status SimulatedHost::EndSession(std::string_view system,
                                 const std::array<std::uint8_t, 8>& sessionId, bool* ended) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    *ended = store.DeleteSession(found.id, sessionId);
    return Status::Ok();
  });
}

// Reports how many sessions were ended; none is a valid result with status Ok.
Status SimulatedHost::EndWorkstationSessions(std::string_view system,
                                             std::string_view workstation, int* ended) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    *ended = static_cast<int>(store.DeleteWorkstationSessions(found.id, workstation));
    return Status::Ok();
  });
}

// As in the readers below, the result is assigned only once the system was found and the store was
// read; on a failing status the caller's object keeps its old contents.
Status SimulatedHost::ReadServerInformation(std::string_view system,
                                            ServerInformation* information) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *information = store.ReadServerInformation(found.id);
    return Status::Ok();
  });
}

Status SimulatedHost::ReadShares(std::string_view system, std::vector<ShareRecord>* shares) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *shares = store.ReadShares(found.id);
    return Status::Ok();
  });
}

// A missing share gives Ok with an empty optional, so NotFound here always means the system.
Status SimulatedHost::FindShare(std::string_view system, std::string_view name,
                                std::optional<ShareRecord>* share) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *share = store.FindShare(found.id, name);
    return Status::Ok();
  });
}

Status SimulatedHost::ReadDirectories(std::string_view system, std::vector<std::string>* paths) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *paths = store.ReadDirectories(found.id);
    return Status::Ok();
  });
}

Status SimulatedHost::ReadOutputQueues(std::string_view system, std::vector<OutputQueue>* queues) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *queues = store.ReadOutputQueues(found.id);
    return Status::Ok();
  });
}

Status SimulatedHost::ReadPrinterFiles(std::string_view system, std::vector<PrinterFile>* files) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *files = store.ReadPrinterFiles(found.id);
    return Status::Ok();
  });
}

Status SimulatedHost::ReadSessions(std::string_view system, std::vector<Session>* sessions) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *sessions = store.ReadSessions(found.id);
    return Status::Ok();
  });
}

// Here a missing share is NotFound, since an empty list already stands for a share without
// extensions.
Status SimulatedHost::ReadShareExtensions(std::string_view system, std::string_view name,
                                          std::vector<std::string>* extensions) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    std::optional<ShareRecord> share = store.FindShare(found.id, name);
    if (!share) {
      return Status::NotFound("system " + found.info.name + " has no share " + std::string(name));
    }
    *extensions = std::move(share->extensions);
    return Status::Ok();
  });
}

Status SimulatedHost::ReadJobLog(std::string_view system, std::vector<JobLogEntry>* entries) {
  return Read(system, [&](HostStore& store, const StoredSystem& found) {
    *entries = store.ReadJobLog(found.id);
    return Status::Ok();
  });
}

// Goes through Change, so an unknown system gives NotFound and nothing is logged.
Status SimulatedHost::AppendJobLog(std::string_view system, const JobLogEntry& entry) {
  return Change(system, [&](HostStore& store, const StoredSystem& found) {
    store.AppendJobLog(found.id, entry);
    return Status::Ok();
  });
}

}  // namespace simhost
