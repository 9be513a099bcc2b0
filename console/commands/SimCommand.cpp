// "sim": the simulated host's own controls, for scripts and tests. Each subcommand is one
// row of the table below, so adding one is adding a function and a row.
//   sim systems                       one line per system: name and release
//   sim reset                         back to the seeded sample systems
//   sim add-system NAME --release RRRRRR [--ccsid N]
//   sim populate SYSTEM [--file-shares N] [--print-shares M] [--sessions S] [--printer-files P]
//   sim log SYSTEM                    the program calls the system served, oldest first
//   sim server SYSTEM [--server-name NAME] [--reached-by-system-name 0|1]
//                     [--network-authentication 0|1|2]
//   sim file-server SYSTEM start|stop
//   sim add-directory SYSTEM PATH
//   sim add-user SYSTEM USER          the password is the first line of standard input
// What the host holds is printed as terminal text, as any host text is.
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/programcall/PcRequestCcsids.h"
#include "console/Command.h"
#include "console/ConsoleSession.h"
#include "console/SessionPlatform.h"
#include "platform/extras/TerminalText.h"
#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostTextCodec.h"

namespace {

extern const Command kSimCommand;

// The words after "sim SUBCOMMAND": positional words and "--name value" options.
class SimArguments {
 public:
  // False when an option lacks its value or is not one the subcommand takes.
  bool Parse(std::span<const std::string> words, std::span<const std::string_view> options) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].rfind("--", 0) != 0) {
        positional_.push_back(words[i]);
        continue;
      }
      bool known = false;
      for (std::string_view option : options) known = known || option == words[i];
      if (!known || i + 1 >= words.size()) return false;
      options_.emplace_back(words[i], words[i + 1]);
      ++i;
    }
    return true;
  }

  const std::vector<std::string>& positional() const { return positional_; }

  std::optional<std::string> Option(std::string_view name) const {
    for (const auto& [option, value] : options_) {
      if (option == name) return value;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> positional_;
  std::vector<std::pair<std::string, std::string>> options_;
};

std::optional<int> ParseCount(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

int Report(CommandContext& context, const simhost::Status& status) {
  if (status.ok()) return kExitOk;
  context.err << "sendrel-admin sim: " << win32::TerminalText(status.message()) << '\n';
  return kExitFailed;
}

int Systems(CommandContext& context, const SimArguments& arguments) {
  if (!arguments.positional().empty()) return UsageError(context, kSimCommand);
  std::vector<simhost::SystemInfo> systems;
  simhost::Status status = context.session.Platform().Host().ListSystems(&systems);
  for (const simhost::SystemInfo& system : systems) {
    context.out << win32::TerminalText(system.name) << ' ' << system.release.Text() << '\n';
  }
  return Report(context, status);
}

int Reset(CommandContext& context, const SimArguments& arguments) {
  if (!arguments.positional().empty()) return UsageError(context, kSimCommand);
  return Report(context, context.session.Platform().Host().Reset());
}

// The host's text CCSIDs that the program-call component can encode requests in, as a list
// to name in a message: "37, 273, 500".
std::string UsableCcsids() {
  std::string named;
  for (int ccsid : simhost::HostTextCodec::KnownCcsids()) {
    if (!PcEncodesRequests(static_cast<DWORD>(ccsid))) continue;
    named += (named.empty() ? "" : ", ") + std::to_string(ccsid);
  }
  return named;
}

int AddSystem(CommandContext& context, const SimArguments& arguments) {
  std::optional<std::string> release = arguments.Option("--release");
  std::optional<std::string> ccsidText = arguments.Option("--ccsid");
  std::optional<int> ccsid = ccsidText ? ParseCount(*ccsidText) : std::optional<int>(37);
  if (arguments.positional().size() != 1 || !release || !ccsid) {
    return UsageError(context, kSimCommand, "add-system needs NAME, --release RRRRRR and a numeric --ccsid");
  }
  const std::string& name = arguments.positional()[0];
  // The host knows more CCSIDs than requests can be encoded in: a system in one of those
  // could never be asked anything.
  if (!PcEncodesRequests(static_cast<DWORD>(*ccsid))) {
    context.err << "sendrel-admin sim: system " << win32::TerminalText(name) << ": CCSID " << *ccsid
                << " is not one the program-call component can encode requests in; use one of "
                << UsableCcsids() << '\n';
    return kExitFailed;
  }
  return Report(context, context.session.Platform().Host().AddSystem(name, *release, *ccsid));
}

int Populate(CommandContext& context, const SimArguments& arguments) {
  std::optional<int> fileShares = ParseCount(arguments.Option("--file-shares").value_or("0"));
  std::optional<int> printShares = ParseCount(arguments.Option("--print-shares").value_or("0"));
  std::optional<int> sessions = ParseCount(arguments.Option("--sessions").value_or("0"));
  std::optional<int> printerFiles = ParseCount(arguments.Option("--printer-files").value_or("0"));
  if (arguments.positional().size() != 1 || !fileShares || !printShares || !sessions ||
      !printerFiles) {
    return UsageError(context, kSimCommand, "populate needs SYSTEM and counts of 0 or more");
  }
  return Report(context, context.session.Platform().Host().Populate(
                             arguments.positional()[0],
                             {*fileShares, *printShares, *sessions, *printerFiles}));
}

int Log(CommandContext& context, const SimArguments& arguments) {
  if (arguments.positional().size() != 1) return UsageError(context, kSimCommand);
  std::vector<simhost::JobLogEntry> entries;
  simhost::Status status = context.session.Platform().Host().ReadJobLog(arguments.positional()[0], &entries);
  for (const simhost::JobLogEntry& entry : entries) {
    context.out << win32::TerminalText(entry.ToLine()) << '\n';
  }
  return Report(context, status);
}

std::optional<bool> ParseSwitch(const std::string& text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

int Server(CommandContext& context, const SimArguments& arguments) {
  simhost::ServerInformationChange change;
  change.serverName = arguments.Option("--server-name");
  change.networkAuthentication = arguments.Option("--network-authentication");
  bool valid = arguments.positional().size() == 1;
  if (auto reached = arguments.Option("--reached-by-system-name")) {
    change.reachedBySystemName = ParseSwitch(*reached);
    valid = valid && change.reachedBySystemName.has_value();
  }
  if (!valid) return UsageError(context, kSimCommand, "server needs SYSTEM; switches take 0 or 1");
  return Report(context, context.session.Platform().Host().SetServerInformation(arguments.positional()[0], change));
}

int FileServer(CommandContext& context, const SimArguments& arguments) {
  const auto& words = arguments.positional();
  if (words.size() != 2 || (words[1] != "start" && words[1] != "stop")) {
    return UsageError(context, kSimCommand, "file-server needs SYSTEM and start or stop");
  }
  return Report(context, context.session.Platform().Host().SetFileServerRunning(words[0], words[1] == "start"));
}

int AddDirectory(CommandContext& context, const SimArguments& arguments) {
  const auto& words = arguments.positional();
  if (words.size() != 2) return UsageError(context, kSimCommand, "add-directory needs SYSTEM and PATH");
  return Report(context, context.session.Platform().Host().AddDirectory(words[0], words[1]));
}

// The password comes from standard input, never the command line, where other users could
// read it in the process list.
int AddUser(CommandContext& context, const SimArguments& arguments) {
  const auto& words = arguments.positional();
  if (words.size() != 2) return UsageError(context, kSimCommand, "add-user needs SYSTEM and USER");
  std::string password;
  if (!std::getline(context.in, password) && password.empty()) {
    context.err << "sendrel-admin sim: add-user reads the password of " << win32::TerminalText(words[1])
                << " from standard input, which held none\n";
    return kExitFailed;
  }
  if (!password.empty() && password.back() == '\r') password.pop_back();
  return Report(context, context.session.Platform().Host().AddUser(words[0], words[1], password));
}

struct Subcommand {
  std::string_view name;
  std::vector<std::string_view> options;
  int (*run)(CommandContext& context, const SimArguments& arguments);
};

const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> table = {
      {"systems", {}, &Systems},
      {"reset", {}, &Reset},
      {"add-system", {"--release", "--ccsid"}, &AddSystem},
      {"populate", {"--file-shares", "--print-shares", "--sessions", "--printer-files"}, &Populate},
      {"log", {}, &Log},
      {"server", {"--server-name", "--reached-by-system-name", "--network-authentication"}, &Server},
      {"file-server", {}, &FileServer},
      {"add-directory", {}, &AddDirectory},
      {"add-user", {}, &AddUser},
  };
  return table;
}

int RunSim(CommandContext& context) {
  if (context.args.empty()) return UsageError(context, kSimCommand);
  for (const Subcommand& subcommand : Subcommands()) {
    if (subcommand.name != context.args[0]) continue;
    SimArguments arguments;
    if (!arguments.Parse(context.args.subspan(1), subcommand.options)) {
      return UsageError(context, kSimCommand, "unknown option or option without a value");
    }
    return subcommand.run(context, arguments);
  }
  return UsageError(context, kSimCommand, "unknown subcommand '" + context.args[0] + "'");
}

const Command kSimCommand{
    "sim",
    "sim systems\n"
    "sim reset\n"
    "sim add-system NAME --release RRRRRR [--ccsid N]\n"
    "sim populate SYSTEM [--file-shares N] [--print-shares M] [--sessions S] [--printer-files P]\n"
    "sim log SYSTEM\n"
    "sim server SYSTEM [--server-name NAME] [--reached-by-system-name 0|1] "
    "[--network-authentication 0|1|2]\n"
    "sim file-server SYSTEM start|stop\n"
    "sim add-directory SYSTEM PATH\n"
    "sim add-user SYSTEM USER  (password on standard input)",
    "control the simulated host: systems, sample data, job logs, server settings",
    &RunSim};
const CommandRegistrar simRegistrar{kSimCommand};

}  // namespace
