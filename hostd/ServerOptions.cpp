/*
 * Turns the command line into server settings, a request for help or one refusal message. The
 * words are read left to right and the first problem ends the parse. Checks that depend on several
 * options wait until all words are read, and the settings are handed over only after those pass. A
 * caller has to look at help before settings, since both help and a refusal leave settings empty.
 */
#include "hostd/ServerOptions.h"

#include <charconv>

#include "hostd/ServerIdentity.h"
#include "simhost/SimulatedHost.h"

namespace hostd {
namespace {

constexpr std::size_t kConnectionsMaximum = 4096;

std::optional<std::size_t> ParseNumber(const std::string& text, std::size_t maximum) {
  std::size_t value = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: "12x" stops early, "-1" does not parse as unsigned, and a
  // number too large for size_t sets failure.
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || value > maximum) {
    return std::nullopt;
  }
  return value;
}

ParsedOptions Refused(std::string error) {
  ParsedOptions parsed;
  parsed.error = std::move(error);
  return parsed;
}

}  // namespace

const char* const kUsage =
    "usage: sendrel-hostd --listen ADDRESS:PORT [--database PATH] [--allow-remote]\n"
    "                     [--max-connections N] [--hold-calls MS]\n";

ParsedOptions ParseServerOptions(std::span<const std::string> arguments) {
  std::optional<std::string> listen;
  std::optional<std::string> database;
  bool allowRemote = false;
  ServerSettings settings;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--help" || word == "-h") {
      ParsedOptions parsed;
      parsed.help = true;
      return parsed;
    }
    if (word == "--allow-remote") {
      allowRemote = true;
      continue;
    }
    if (i + 1 >= arguments.size()) return Refused(word.rfind("--", 0) == 0 ? word + " needs a value" : "unexpected '" + word + "'");
    // Advancing i here consumes the value, so the loop's own step lands on the next option. When
    // an option is repeated, the later value replaces the earlier one.
    const std::string& value = arguments[++i];
    if (word == "--listen") {
      listen = value;
    } else if (word == "--database") {
      database = value;
    } else if (word == "--max-connections") {
      std::optional<std::size_t> count = ParseNumber(value, kConnectionsMaximum);
      // Zero parses but would admit no connection, so it is refused here; --hold-calls accepts it
      // as no wait.
      if (!count || *count == 0) return Refused("--max-connections takes 1 to " + std::to_string(kConnectionsMaximum));
      settings.maxConnections = *count;
    } else if (word == "--hold-calls") {
      std::optional<std::size_t> milliseconds = ParseNumber(value, 600'000);
      if (!milliseconds) return Refused("--hold-calls takes 0 to 600000 milliseconds");
      settings.holdCalls = std::chrono::milliseconds(*milliseconds);
    } else {
      return Refused("unknown option '" + word + "'");
    }
  }
  if (!listen) return Refused("--listen ADDRESS:PORT is required");
  std::string error;
  std::optional<ListenAddress> address = ParseListenAddress(*listen, &error);
  if (!address) return Refused("--listen: " + error);
  // Tested after the loop so that --allow-remote counts wherever it stands on the line.
  if (!address->IsLoopback() && !allowRemote) {
    return Refused("--listen " + *listen +
                   " is not a loopback address; other machines could reach the host there. Give "
                   "--allow-remote to listen on it all the same");
  }
  settings.address = *address;
  settings.database = database ? std::filesystem::path(*database) : simhost::SimulatedHost::DefaultDatabaseFile();
  settings.stateFolder = DefaultStateFolder();
  ParsedOptions parsed;
  parsed.settings = std::move(settings);
  return parsed;
}

}  // namespace hostd
