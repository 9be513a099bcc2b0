/*
 * Fills a host store with three sample systems and their shares, queues, directories, printer
 * files and sessions. Systems() holds what differs between them, while the share, directory and
 * printer file tables are common to all three. SeedSampleSystems inserts a system first and uses
 * the id it gets back for everything that belongs to it; FileShareFor and PrintShareFor turn table
 * rows into records, leaving out what the system's release lacks. Nothing here looks for rows
 * already present, so it is meant for an empty store.
 */
#include "simhost/SampleSystems.h"

#include <string>
#include <vector>

#include "simhost/store/HostStore.h"

namespace simhost {
namespace {

struct SampleFileShare {
  const char* name;
  const char* path;
  const char* description;
  int permission;
  int maximumUsers;
  const char* textConversion;  // from release 040400
  int textConversionCcsid;
  std::vector<std::string> extensions;
};

struct SampleSystem {
  SystemInfo info;
  ServerInformation server;
  std::vector<Session> sessions;
  const char* localDescription;  // a description in the system's own language
  LibraryList libraries;
};

// Built once, on the first call, and kept until the program ends, so the returned reference stays
// valid.
const std::vector<SampleFileShare>& FileShares() {
  static const std::vector<SampleFileShare> shares = {
      {"HOME", "/home", "Home directories of all users", 2, -1, "0", 0, {}},
      {"PUBLIC", "/public", "Files for everyone", 1, -1, "1", 0, {"TXT", "CSV"}},
      {"REPORTS", "/data/reports", "Monthly and yearly reports", 1, 25, "2", 819, {"TXT", "LOG", "CSV"}},
      {"ARCHIVE", "/data/archive", "Archived documents", 1, 5, "0", 0, {}},
      {"PROJECTS", "/projects", "Project workspaces", 2, 50, "1", 1252, {"XML", "HTML"}},
      {"SCRATCH", "/tmp/scratch", "Temporary files, cleared nightly", 2, -1, "0", 0, {}},
      {"MANUALS", "/docs/manuals", "Operating manuals", 1, -1, "1", 0, {"TXT"}},
      {"INVOICES", "/data/finance/invoices", "Invoices of the current year", 2, 10, "0", 0, {}},
      {"PAYROLL", "/data/finance/payroll", "Payroll runs", 2, 2, "2", 437, {"DAT"}},
      {"TOOLS", "/opt/tools", "Shared tools and scripts", 1, 100, "0", 0, {}},
      {"MEDIA", "/media", "Pictures and recordings", 1, -1, "0", 0, {}},
      {"BACKUP", "/backup/nightly", "Nightly backup copies", 1, 1, "0", 0, {}},
  };
  return shares;
}

// Folders of the tree beyond the shares' own paths.
const std::vector<const char*>& MoreDirectories() {
  static const std::vector<const char*> paths = {
      "/home/alice", "/home/bruno", "/home/chen",  "/data/reports/2025", "/data/reports/2026",
      "/projects/alpha", "/projects/beta", "/docs/manuals/setup", "/opt/tools/bin"};
  return paths;
}

struct SamplePrintShare {
  const char* name;
  const char* description;
  // Seeded as an output queue of its own too, so the share points at one that exists.
  OutputQueue queue;
  int printType;
  const char* printerText;
  const char* printerFileLibrary;
  // Empty, together with its library, for a share without a printer file, as COLOR is.
  const char* printerFile;
  bool published;  // from release 050100
};

const std::vector<SamplePrintShare>& PrintShares() {
  static const std::vector<SamplePrintShare> shares = {
      {"PRINTER1", "Office printer, first floor", {"QUSRSYS", "PRT01", "Office printer"}, 1,
       "Monochrome laser", "QSYS", "QSYSPRT", true},
      {"LASER", "Laser printer of the print room", {"QGPL", "LASERQ", "Print room laser"}, 2,
       "Duplex laser", "PRTLIB", "REPORTPF", true},
      {"LABELS", "Label printer in shipping", {"QGPL", "LABELQ", "Shipping labels"}, 3,
       "Thermal label printer", "PRTLIB", "LABELPF", false},
      {"COLOR", "Colour printer for brochures", {"PRTLIB", "COLORQ", "Colour printer"}, 4,
       "Colour inkjet", "", "", false},
  };
  return shares;
}

// Printer files in several libraries, some in every library list, some in none; ACCOUNTING
// and DELIVERYPF use all ten characters a name has.
const std::vector<PrinterFile>& PrinterFiles() {
  // Each row is library, name, text. SALESLIB is named only in DEMO's libraries and ACCOUNTING
  // only in MIDDLE's, so the same selection by library list can find different files on each
  // system.
  static const std::vector<PrinterFile> files = {
      {"QSYS", "QSYSPRT", "Standard printer file"},
      {"QSYS", "QPRINT", "Print file of the system"},
      {"QSYS", "QPJOBLOG", "Job log printer file"},
      {"PRTLIB", "LABELPF", "Label printer file"},
      {"PRTLIB", "INVOICEPF", "Invoice printer file"},
      {"PRTLIB", "REPORTPF", "Report printer file"},
      {"PRTLIB", "STATEMENT", "Account statement printer file"},
      {"QGPL", "WIDEPF", "Wide carriage printer file"},
      {"QGPL", "NARROWPF", "Narrow carriage printer file"},
      {"SALESLIB", "ORDERPF", "Order confirmation printer file"},
      {"SALESLIB", "QUOTEPF", "Quotation printer file"},
      {"SALESLIB", "DELIVERYPF", "Delivery note printer file"},
      {"ACCOUNTING", "LEDGERPF", "General ledger printer file"},
      {"ACCOUNTING", "BALANCEPF", "Balance sheet printer file"},
  };
  return files;
}

// Ids repeat between systems: kSeededSession + 1 is 0x5E551001 on all three, so a session is
// identified only together with its system.
Session MakeSession(std::int64_t id, const char* user, const char* workstation,
                    const char* address, std::int32_t openFiles, const char* started) {
  Session session;
  session.id = SessionIdOf(id);
  session.user = user;
  session.workstationName = workstation;
  session.workstationAddress = address;
  session.openFiles = openFiles;
  session.started = started;
  return session;
}

// The seeded sessions of a system end in their number there.
constexpr std::int64_t kSeededSession = 0x5E551000;

// The server name also ends the description, so DEMOSRV gives "SMB server DEMOSRV". Fields not set
// here, such as the idle timeout, keep the defaults of ServerInformation.
ServerInformation MakeServer(const char* name, bool reachedBySystemName,
                             const char* networkAuthentication) {
  ServerInformation server;
  server.serverName = name;
  server.domainName = "WORKGROUP";
  server.description = std::string("SMB server ") + name;
  server.reachedBySystemName = reachedBySystemName;
  server.networkAuthentication = networkAuthentication;
  return server;
}

// The releases straddle both feature limits: DEMO at 6.1.0 has text conversion and published
// printers, MIDDLE at 5.1.0 sits exactly on the later limit and has both, and LEGACY at 4.3.0 has
// neither. Each also has a CCSID of its own: 37, 273 and 500. The session start times are fixed
// text, so repeated seedings give the same data.
std::vector<SampleSystem> Systems() {
  return {
      {{"DEMO", HostRelease::Of(6, 1, 0), 37},
       MakeServer("DEMOSRV", false, "1"),
       {MakeSession(kSeededSession + 1, "ALICE", "PC-ALICE", "192.0.2.10", 3,
                    "2026-12-01 08:02:11"),
        MakeSession(kSeededSession + 2, "BRUNO", "PC-BRUNO", "2001:db8::1a2b", 0,
                    "2026-12-01 08:15:40"),
        MakeSession(kSeededSession + 3, "CHEN", "LAPTOP-CHEN", "192.0.2.33", 12,
                    "2026-12-01 09:30:05")},
       "Drafts and notes",
       {{"QSYS", "QUSRSYS", "QGPL", "PRTLIB"}, "SALESLIB"}},
      {{"MIDDLE", HostRelease::Of(5, 1, 0), 273},
       MakeServer("MIDDLESRV", true, "0"),
       {MakeSession(kSeededSession + 1, "DORA", "PC-DORA", "192.0.2.41", 4,
                    "2026-11-30 07:55:00"),
        MakeSession(kSeededSession + 2, "EMIL", "PC-EMIL", "192.0.2.42", 1,
                    "2026-11-30 13:10:27"),
        // Identifiers at the edges of what a console must show and send: 2^32, a negative
        // one, and 19 digits of either sign.
        MakeSession(std::int64_t{1} << 32, "GRETA", "WS-GRETA", "192.0.2.77", 1,
                    "2026-11-30 10:00:00"),
        MakeSession(-42, "HUGO", "PC-HUGO", "2001:db8:0:4::77", 2, "2026-11-30 10:45:59"),
        MakeSession(1234567890123456789, "IRIS", "LAB-IRIS", "2001:db8:0:1::9", 7,
                    "2026-11-30 11:20:30"),
        MakeSession(-1234567890123456789, "JONAS", "PC-JONAS", "198.51.100.23", 0,
                    "2026-11-30 12:00:01")},
       "Ablage f\xC3\xBCr Entw\xC3\xBCrfe",
       {{"QSYS", "QGPL", "ACCOUNTING"}, ""}},
      {{"LEGACY", HostRelease::Of(4, 3, 0), 500},
       MakeServer("LEGACYSRV", false, "0"),
       {MakeSession(kSeededSession + 1, "FRIDA", "PC-FRIDA", "198.51.100.7", 2,
                    "2026-11-29 16:40:12")},
       "Notes et brouillons",
       {{"QSYS", "QGPL"}, "PRTLIB"}},
  };
}

ShareRecord FileShareFor(const SampleFileShare& sample, const SystemInfo& system) {
  ShareRecord share;
  share.type = DeviceType::File;
  share.name = sample.name;
  share.path = sample.path;
  share.description = sample.description;
  share.permission = sample.permission;
  share.maximumUsers = sample.maximumUsers;
  // One user is connected, except where the limit is one: BACKUP gets 0 and keeps its single place
  // free, while PAYROLL with a limit of 2 gets 1.
  share.currentUsers = sample.maximumUsers == 1 ? 0 : 1;
  // An older system keeps the record's default conversion fields, so LEGACY's REPORTS share
  // carries neither its CCSID 819 nor its extensions.
  if (system.release >= kRelease040400) {
    share.textConversion = sample.textConversion;
    share.textConversionCcsid = sample.textConversionCcsid;
    share.extensions = sample.extensions;
  }
  return share;
}

ShareRecord PrintShareFor(const SamplePrintShare& sample, const SystemInfo& system) {
  ShareRecord share;
  share.type = DeviceType::Print;
  share.name = sample.name;
  share.description = sample.description;
  // The table has no column for a user limit, so each print share gets -1, no limit.
  share.maximumUsers = -1;
  share.outputQueue = sample.queue.name;
  share.outputQueueLibrary = sample.queue.library;
  share.printType = sample.printType;
  share.printerText = sample.printerText;
  share.printerFile = sample.printerFile;
  share.printerFileLibrary = sample.printerFileLibrary;
  // Both must hold: PRINTER1 is published on DEMO and MIDDLE but not on LEGACY, and LABELS
  // nowhere.
  share.published = system.release >= kRelease050100 && sample.published;
  return share;
}

void SeedShares(HostStore& store, std::int64_t systemId, const SampleSystem& sample) {
  HostStore::ShareInserter inserter = store.NewShareInserter();
  for (const SampleFileShare& fileShare : FileShares()) {
    ShareRecord share = FileShareFor(fileShare, sample.info);
    // share is a copy, so the common table keeps its English text for the next system. On MIDDLE
    // the replacement holds umlauts as UTF-8, which its EBCDIC CCSID 273 can carry.
    if (share.name == std::string("ARCHIVE")) share.description = sample.localDescription;
    inserter.Insert(systemId, share);
    // Without this the share would name a path that was never seeded as a directory.
    store.InsertDirectory(systemId, share.path);
  }
  for (const SamplePrintShare& printShare : PrintShares()) {
    store.InsertOutputQueue(systemId, printShare.queue);
    inserter.Insert(systemId, PrintShareFor(printShare, sample.info));
  }
  // A queue that no sample print share uses.
  store.InsertOutputQueue(systemId, {"QGPL", "QPRINT", "Default output queue"});
}

}  // namespace

void SeedSampleSystems(HostStore& store) {
  for (const SampleSystem& sample : Systems()) {
    // The system must go in first: every later insert is keyed by the id this returns.
    std::int64_t id = store.InsertSystem(sample.info).value();
    store.WriteServerInformation(id, sample.server);
    store.WriteLibraryList(id, sample.libraries);
    SeedShares(store, id, sample);
    // These lie below share paths that SeedShares has just inserted, so parents go in before
    // children.
    for (const char* path : MoreDirectories()) store.InsertDirectory(id, path);
    for (const PrinterFile& file : PrinterFiles()) store.InsertPrinterFile(id, file);
    for (const Session& session : sample.sessions) store.InsertSession(id, session);
  }
}

}  // namespace simhost
