// sendrel-fuzz-seeds CORPUS: writes the seeds of the host-reply harnesses (CORPUS/share_lists/,
// CORPUS/server_queries/, CORPUS/ccsid_descriptions/, CORPUS/directory_lists/,
// CORPUS/session_lists/ and CORPUS/object_lists/) from what the simulated host really answers.
// For each seed the system
// FUZZ is set up in a fresh host database, the harness's own run is made against it over the
// in-process transport, and every description and reply the host gave is written after the
// run's settings, exactly as the harness reads them back. The run's checks hold against the
// real host too, or no seed is written.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/CcsidDescriptionsCase.h"
#include "fuzz/DirectoryListCase.h"
#include "fuzz/ObjectListCase.h"
#include "fuzz/ServerQueryCase.h"
#include "fuzz/SessionListCase.h"
#include "fuzz/ShareListCase.h"
#include "fuzz/support/FuzzHome.h"
#include "fuzz/support/HostScript.h"
#include "fuzz/support/LoadedModule.h"
#include "simhost/InProcessTransport.h"
#include "simhost/SimulatedHost.h"

namespace {

using fuzzing::FuzzInputWriter;
using simhost::SimulatedHost;

constexpr const char* kSystem = "FUZZ";
// Read by CopySample and CopyObjects but never added here, so a new database has to come with this
// system already in it.
constexpr const char* kSample = "DEMO";

// Turns a failed status into an exception that main catches, so the first failure ends the whole
// tool with exit code 1. Seeds written before it stay in the corpus.
void Check(const simhost::Status& status) {
  if (!status.ok()) throw std::runtime_error(status.message());
}

// Passes every exchange to the simulated host and writes it to the seed as a host script.
class ScriptRecorder : public transport::HostTransport {
 public:
  // Both references must outlive the recorder; SeedWriter::Write declares host and seed before the
  // module that takes the recorder.
  ScriptRecorder(SimulatedHost& host, FuzzInputWriter& script) : inner_(host), script_(script) {}

  transport::SystemDescription Describe(const std::string& system) override {
    transport::SystemDescription description = inner_.Describe(system);
    // Written before the answer goes back to the caller, so the script holds the exchanges in the
    // order the run made them, which is the order a replay needs.
    fuzzing::WriteDescription(script_, description);
    return description;
  }

  transport::CallReply Call(const transport::CallRequest& request) override {
    transport::CallReply reply = inner_.Call(request);
    fuzzing::WriteReply(script_, request, reply);
    return reply;
  }

 private:
  simhost::InProcessTransport inner_;
  // The same writer that already holds the run's settings, so each exchange lands after them.
  FuzzInputWriter& script_;
};

// How the system FUZZ looks for one seed; an empty release leaves it out (unreachable).
struct HostSetUp {
  HostSetUp() = default;
  // Not explicit, so a seed can give its set-up in braces: {"050300", 273} is that release at
  // CCSID 273 with nothing extra, and {} is the default constructor with its empty release.
  HostSetUp(std::string hostRelease, int hostCcsid = 37,
            std::function<void(SimulatedHost&)> more = nullptr)
      : release(std::move(hostRelease)), ccsid(hostCcsid), extra(std::move(more)) {}

  std::string release;
  int ccsid = 37;
  // May be empty. SetUp tests it first, because calling an empty std::function throws.
  std::function<void(SimulatedHost&)> extra;  // what the seed adds to the sample's state
};

// The sample system's printer files and library list, given to FUZZ.
void CopyObjects(SimulatedHost& host) {
  std::vector<simhost::PrinterFile> files;
  Check(host.ReadPrinterFiles(kSample, &files));
  for (const simhost::PrinterFile& file : files) Check(host.AddPrinterFile(kSystem, file));
  simhost::LibraryList libraries;
  Check(host.ReadLibraryList(kSample, &libraries));
  Check(host.SetLibraryList(kSystem, libraries));
}

// The sample system's shares and server, given to FUZZ.
void CopySample(SimulatedHost& host) {
  std::vector<simhost::ShareRecord> shares;
  Check(host.ReadShares(kSample, &shares));
  for (const simhost::ShareRecord& share : shares) Check(host.AddShare(kSystem, share));
  simhost::ServerInformation server;
  Check(host.ReadServerInformation(kSample, &server));
  // Reading and setting use different types, so the fields are carried over one by one. A field
  // added to both types reaches FUZZ only if it gets a line here.
  simhost::ServerInformationChange change;
  change.serverName = server.serverName;
  change.domainName = server.domainName;
  change.description = server.description;
  change.reachedBySystemName = server.reachedBySystemName;
  change.networkAuthentication = server.networkAuthentication;
  Check(host.SetServerInformation(kSystem, change));
  CopyObjects(host);
}

// FUZZ at the release and CCSID given, with the sample's state and what the seed adds.
void SetUp(SimulatedHost& host, const HostSetUp& setUp) {
  // Returning here also skips the extra step, so a set-up without a release leaves the database as
  // it was opened.
  if (setUp.release.empty()) return;
  // The system has to exist before anything can be added to it, and the extra step comes last so
  // that it works on top of the sample's state: a change from WithServer is applied after the one
  // CopySample made.
  Check(host.AddSystem(kSystem, setUp.release, setUp.ccsid));
  CopySample(host);
  if (setUp.extra) setUp.extra(host);
}

simhost::ShareRecord FileShare(std::string name, std::string description, std::string path) {
  simhost::ShareRecord share;
  share.name = std::move(name);
  share.description = std::move(description);
  share.path = std::move(path);
  return share;
}

simhost::ShareRecord PrintShare(std::string name, std::string description, std::string queue,
                                std::string library = "QUSRSYS",
                                std::string printerFile = "QPRINT") {
  simhost::ShareRecord share;
  share.name = std::move(name);
  share.type = simhost::DeviceType::Print;
  share.description = std::move(description);
  share.outputQueue = std::move(queue);
  share.outputQueueLibrary = std::move(library);
  share.printType = 2;
  // Copied from the share and not from the parameter, which the move above has already emptied or
  // left unspecified.
  share.printerText = share.description;
  share.printerFile = std::move(printerFile);
  share.printerFileLibrary = "QGPL";
  share.published = true;
  return share;
}

std::function<void(SimulatedHost&)> WithShares(std::vector<simhost::ShareRecord> shares) {
  // The lambda owns the shares: it runs later, inside SetUp, when the vector passed in may be
  // gone. WithDirectories and WithServer capture their arguments the same way for the same reason.
  return [shares = std::move(shares)](SimulatedHost& host) {
    for (const simhost::ShareRecord& share : shares) Check(host.AddShare(kSystem, share));
  };
}

std::function<void(SimulatedHost&)> WithDirectories(std::vector<std::string> paths) {
  return [paths = std::move(paths)](SimulatedHost& host) {
    for (const std::string& path : paths) Check(host.AddDirectory(kSystem, path));
  };
}

std::function<void(SimulatedHost&)> WithServer(simhost::ServerInformationChange change) {
  return [change = std::move(change)](SimulatedHost& host) {
    Check(host.SetServerInformation(kSystem, change));
  };
}

// Turns set-ups into seed files. Each named method pairs a case's own Write with its Run function
// and hands both to the general Write, so the settings in the file are the ones the recorded run
// used.
class SeedWriter {
 public:
  SeedWriter(std::filesystem::path corpus, const fuzzing::FuzzHome& home)
      : corpus_(std::move(corpus)), home_(home) {}

  // Runs one seed: its settings first, then the script the host's answers make.
  void Write(const std::string& harness, const std::string& name, const HostSetUp& setUp,
             const std::function<void(FuzzInputWriter&)>& writeSettings,
             const std::function<void(fuzzing::LoadedModule&)>& run) {
    // One database per harness and seed, such as share_lists-basic-040300.db. The harness is part
    // of the name because several harnesses have a seed called "unreachable". Within a harness
    // names must differ, or the second seed would open the first one's database and overwrite its
    // file.
    SimulatedHost host(home_.path() / (harness + "-" + name + ".db"));
    SetUp(host, setUp);
    FuzzInputWriter seed;
    // Comes before the module is made, since a harness reads its case first and takes the rest of
    // the input as the host script.
    writeSettings(seed);
    {
      // The inner scope ends the module before the seed's bytes are read, so no exchange can be
      // added while the file is being written.
      fuzzing::LoadedModule module(std::make_unique<ScriptRecorder>(host, seed));
      module.StartRun();
      run(module);
    }
    // Reached only once the run has returned, so a run that fails its checks leaves no file for
    // this seed.
    std::filesystem::path folder = corpus_ / harness;
    std::filesystem::create_directories(folder);
    // Binary because the bytes are not text; truncated so that a shorter seed leaves no tail of an
    // earlier, longer one.
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(seed.bytes().data()),
               static_cast<std::streamsize>(seed.bytes().size()));
    // Also catches a file that could not be opened, since writing to it leaves the stream failed.
    if (!file) throw std::runtime_error("cannot write " + (folder / name).string());
    std::printf("%s/%s: %zu bytes\n", harness.c_str(), name.c_str(), seed.bytes().size());
  }

  void ShareLists(const std::string& name, const HostSetUp& setUp, fuzzing::ShareListCase run) {
    // The lambdas capture the parameter by reference, which holds because Write calls both of them
    // before it returns.
    Write(
        "share_lists", name, setUp, [&](FuzzInputWriter& out) { run.Write(out); },
        [&](fuzzing::LoadedModule& module) { fuzzing::RunShareListCase(module, run); });
  }

  void ObjectLists(const std::string& name, const HostSetUp& setUp, fuzzing::ObjectListCase run) {
    // The run does not take the module, yet the module must be alive around it: it was given the
    // recording transport that the run's calls are to go through.
    Write(
        "object_lists", name, setUp, [&](FuzzInputWriter& out) { run.Write(out); },
        [&](fuzzing::LoadedModule&) { fuzzing::RunObjectListCase(run); });
  }

  void ServerQueries(const std::string& name, const HostSetUp& setUp,
                     fuzzing::ServerQueryCase run) {
    Write(
        "server_queries", name, setUp, [&](FuzzInputWriter& out) { run.Write(out); },
        [&](fuzzing::LoadedModule& module) { fuzzing::RunServerQueryCase(module, run); });
  }

  void CcsidDescriptions(const std::string& name, const HostSetUp& setUp,
                         fuzzing::CcsidDescriptionsCase run) {
    Write(
        "ccsid_descriptions", name, setUp, [&](FuzzInputWriter& out) { run.Write(out); },
        [&](fuzzing::LoadedModule&) { fuzzing::RunCcsidDescriptionsCase(run); });
  }

  void DirectoryLists(const std::string& name, const HostSetUp& setUp,
                      fuzzing::DirectoryListCase run) {
    Write(
        "directory_lists", name, setUp, [&](FuzzInputWriter& out) { run.Write(out); },
        [&](fuzzing::LoadedModule&) { fuzzing::RunDirectoryListCase(run); });
  }

  // The console's session list call needs no settings and none of the module's exports.
  void SessionLists(const std::string& name, const HostSetUp& setUp) {
    // With no settings written the host script starts at the first byte, which is where the
    // session_lists harness starts reading it.
    Write(
        "session_lists", name, setUp, [](FuzzInputWriter&) {},
        [](fuzzing::LoadedModule&) { fuzzing::RunSessionListCase(); });
  }

 private:
  std::filesystem::path corpus_;
  // Held by reference, so the home must outlive the writer; main declares it first.
  const fuzzing::FuzzHome& home_;
};

// The share number is taken modulo the count of print shares, so a number past the end still picks
// one. The buffer size counts the terminator: with 13, names of up to 12 characters fit.
fuzzing::ShareListCase Lookup(std::uint8_t share, std::uint8_t bufferSize) {
  fuzzing::ShareListCase run;
  run.lookup = share;
  run.lookupBufferSize = bufferSize;
  return run;
}

// The releases lie on both sides of 050100, where the module's loader changes from ZLSL0100 to
// ZLSL0101, so both reply formats are recorded.
void WriteShareListSeeds(SeedWriter& seeds) {
  seeds.ShareLists("extended-060100", {"060100"}, Lookup(0, 20));
  fuzzing::ShareListCase reload = Lookup(1, 13);
  reload.reload = true;
  // Reload and force together make the flags byte 2 + 4 = 6; the hidden seed below adds 1 for 7.
  reload.forceReload = true;
  seeds.ShareLists("extended-050100-then-basic", {"050100"}, reload);
  seeds.ShareLists("basic-040300", {"040300"}, Lookup(2, 64));
  fuzzing::ShareListCase hidden = Lookup(0, 64);
  hidden.hideShares = true;
  hidden.reload = true;
  hidden.forceReload = true;
  seeds.ShareLists("basic-040400-hidden-then-forced", {"040400"}, hidden);
  fuzzing::ShareListCase remembered = Lookup(0, 64);
  // Stored as the "Records" setting before the load. The other seeds leave it 0, which removes the
  // value instead.
  remembered.records = 60;
  seeds.ShareLists("basic-040300-records-60", {"040300"}, remembered);
  seeds.ShareLists("extended-050300-ccsid273",
                   {"050300", 273,
                    WithShares({FileShare("BÜRO", "Größenübersicht für das Büro", "/data/büro"),
                                PrintShare("DRUCKER", "Drucker im Flur, Etage ß", "PRTFLUR")})},
                   Lookup(3, 32));
  // A buffer of 8 has just enough room for the 7 characters of IMPRIMÉ and the terminator. The
  // four backslashes in the path literal are two in the stored path.
  seeds.ShareLists(
      "extended-060100-ccsid500",
      {"060100", 500,
       WithShares({FileShare("ÉTÉ", "Données d'été [juillet]", "/data/été\\\\archives"),
                   PrintShare("IMPRIMÉ", "Imprimante à l'étage", "PRTÉTAGE")})},
      Lookup(1, 8));
  seeds.ShareLists(
      "extended-060100-grown",
      {"060100", 37, [](SimulatedHost& host) {
         // These come on top of the shares copied from the sample, as the extra step runs after
         // CopySample.
         Check(host.Populate(kSystem, {.fileShares = 70, .printShares = 5}));
       }},
      Lookup(4, 32));
  seeds.ShareLists("unreachable", {}, Lookup(0, 20));
}

simhost::ServerInformationChange Server(std::string name, bool bySystemName,
                                        std::string authentication) {
  // Domain name and description are not set here and keep the defaults of the change type.
  simhost::ServerInformationChange change;
  change.serverName = std::move(name);
  change.reachedBySystemName = bySystemName;
  change.networkAuthentication = std::move(authentication);
  return change;
}

void WriteServerQuerySeeds(SeedWriter& seeds) {
  seeds.ServerQueries("extended-060100", {"060100"}, {32});
  // SRV050100 has 9 characters, one more than the size of 8, so the run's check would refuse that
  // name if it came back whole.
  seeds.ServerQueries("by-system-name-050100",
                      {"050100", 37, WithServer(Server("SRV050100", true, "0"))}, {8});
  seeds.ServerQueries("authentication-060100",
                      {"060100", 37, WithServer(Server("LOCALHOST", false, "1"))}, {32});
  seeds.ServerQueries("authentication-2-050200",
                      {"050200", 37, WithServer(Server("NOSUCHSRV", true, "2"))}, {32});
  seeds.ServerQueries("basic-040300", {"040300"}, {15});
  seeds.ServerQueries("name-too-long-060100", {"060100"}, {3});
  // Written to the seed as 0xFFFF and read back as 0xFFFFFFFF. The run then uses its fixed buffer
  // of 4096 characters, not one of size + 1.
  seeds.ServerQueries("largest-size-050300", {"050300"}, {0xFFFFFFFF});
  seeds.ServerQueries("extended-050300-ccsid1141",
                      {"050300", 1141, WithServer(Server("SRVÜBER€", false, "0"))}, {32});
  seeds.ServerQueries("unreachable", {}, {32});
}

void WriteCcsidDescriptionSeeds(SeedWriter& seeds) {
  seeds.CcsidDescriptions("listing-060100", {"060100"}, {1024});
  seeds.CcsidDescriptions("short-buffer-050100", {"050100"}, {9});
  seeds.CcsidDescriptions("listing-050300-ccsid273", {"050300", 273}, {122});
  // Has the same case value as the first seed, 1024, so the two start from equal settings and
  // differ in the host's set-up alone.
  seeds.CcsidDescriptions("unreachable", {}, {1024});
}

void WriteDirectoryListSeeds(SeedWriter& seeds) {
  seeds.DirectoryLists("root-060100", {"060100"}, {0});
  // SetUp copies no directories from the sample, so a seed that needs particular ones has to name
  // them itself.
  seeds.DirectoryLists("data-050300-ccsid273",
                       {"050300", 273, WithDirectories({"/data/bücher", "/data/größen"})}, {1});
  // A reply too long for a first receiver is longer than a host script's chunk, so the second
  // call is reached only by the fuzzer's own counts.
  seeds.DirectoryLists("finance-060100", {"060100"}, {2});
  seeds.DirectoryLists("not-found-060100", {"060100"}, {3});
  seeds.DirectoryLists(
      "deep-040300-ccsid500",
      {"040300", 500,
       WithDirectories({"/a-path-that-is-longer-than-short-ones-and-deep/x/y/z/été"})},
      {4});
  seeds.DirectoryLists("unreachable", {}, {0});
}

// The sessions of the sample system with the identifiers at the edges, given to FUZZ.
void WithSampleSessions(SimulatedHost& host) {
  std::vector<simhost::Session> sessions;
  // Reads from the system MIDDLE, not from kSample, which the rest of the state comes from; a new
  // database must hold both.
  Check(host.ReadSessions("MIDDLE", &sessions));
  for (const simhost::Session& session : sessions) Check(host.AddSession(kSystem, session));
}

void WriteSessionListSeeds(SeedWriter& seeds) {
  seeds.SessionLists("edges-060100", {"060100", 37, &WithSampleSessions});
  seeds.SessionLists("edges-040300-ccsid273", {"040300", 273, &WithSampleSessions});
  // SetUp copies no sessions either, so without an extra step this seed adds none to FUZZ.
  seeds.SessionLists("none-050100", {"050100"});
  seeds.SessionLists(
      "longer-than-the-first-receiver-060100",
      {"060100", 37, [](SimulatedHost& host) { Check(host.Populate(kSystem, {.sessions = 80})); }});
  seeds.SessionLists("unreachable", {});
}

void WriteObjectListSeeds(SeedWriter& seeds) {
  // The five numbers reach the case by position, so a change in the order of its members would
  // alter these seeds without an error wherever the types still fit.
  seeds.ObjectLists("printer-files-all-060100", {"060100"}, {0, 0, 0, 100, 11});
  seeds.ObjectLists("printer-files-libl-named-050100", {"050100"}, {0, 1, 2, 100, 64});
  seeds.ObjectLists("printer-files-short-buffer-040300", {"040300"}, {0, 3, 0, 100, 10});
  seeds.ObjectLists("output-queues-curlib-060100", {"060100"}, {1, 2, 1, 100, 51});
  seeds.ObjectLists("generic-ccsid273", {"050300", 273}, {0, 4, 3, 100, 20});
  seeds.ObjectLists("library-not-found", {"060100"}, {0, 5, 0, 100, 20});
  seeds.ObjectLists(
      "two-pages-060100",
      {"060100", 37, [](SimulatedHost& host) {
         // Adds 600 printer files to those CopyObjects has already given FUZZ.
         Check(host.Populate(kSystem, {.printerFiles = 600}));
       }},
      {0, 0, 0, 700, 11});
  seeds.ObjectLists("unreachable", {}, {0, 0, 0, 100, 20});
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument is taken. Wrong usage ends with 2, a failure while making seeds with 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
    return 2;
  }
  try {
    // Made inside the try block so that its own failure is reported too, and before the writer,
    // whose databases lie under its path.
    fuzzing::FuzzHome home;
    SeedWriter seeds(argv[1], home);
    WriteShareListSeeds(seeds);
    WriteServerQuerySeeds(seeds);
    WriteCcsidDescriptionSeeds(seeds);
    WriteDirectoryListSeeds(seeds);
    WriteSessionListSeeds(seeds);
    WriteObjectListSeeds(seeds);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "sendrel-fuzz-seeds: %s\n", failure.what());
    return 1;
  }
  return 0;
}
