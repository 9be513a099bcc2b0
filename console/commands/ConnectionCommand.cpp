// "connection": which systems the console reaches over the network, at which address and as
// which user, and the certificate pinned for each (ConnectionRegistry). A system without an
// address is served by the embedded simulated host on Linux, and by none on Windows.
#include <ostream>
#include <string>

#include "console/Command.h"
#include "console/ConnectionRegistry.h"
#include "console/SessionPlatform.h"
#include "console/SystemArgument.h"
#include "console/TextTable.h"
#include "platform/extras/TerminalText.h"
#include "transport/network/Endpoint.h"

namespace {

using connections::ConnectionRegistry;
using connections::StoredConnection;

// Declared ahead because the command below stores its address, while the functions it calls name
// kConnectionCommand in their usage errors.
int RunConnection(CommandContext& context);

const Command kConnectionCommand{
    "connection",
    "connection set SYSTEM ADDRESS:PORT [--user USER]\n"
    "connection show [SYSTEM]\n"
    "connection forget-certificate SYSTEM",
    "say where a system's host server listens, and show or forget its pinned certificate",
    &RunConnection};
const CommandRegistrar connectionRegistrar{kConnectionCommand};

// For operations that fail although the arguments were well formed; wrong arguments go to
// UsageError instead. Returns the exit status so that a caller can report and leave in one
// statement.
int Failed(CommandContext& context, const std::string& problem) {
  context.err << "sendrel-admin connection: " << win32::TerminalText(problem) << '\n';
  return kExitFailed;
}

// Why the text cannot be a user profile, or nothing when it can.
std::optional<std::string> UserProblem(const std::string& user) {
  // size() counts bytes, which equals characters for each text that passes, since the loop below
  // refuses every byte outside 0x21 to 0x7E and with them all multi-byte UTF-8.
  if (user.empty() || user.size() > 128) return "a user profile has 1 to 128 characters";
  for (unsigned char c : user) {
    if (c <= ' ' || c >= 0x7F) return "a user profile is letters, digits and signs, no blanks";
  }
  return std::nullopt;
}

// Checks the system, the endpoint and the user before it calls the registry, so a wrong argument
// leaves the stored settings untouched.
int Set(CommandContext& context) {
  const auto& args = context.args;
  // args[0] is "set" itself, which makes 3 words without a user and 5 with one; --user is accepted
  // only after the address. The size is tested first so that args[3] exists.
  const bool withUser = args.size() == 5 && args[3] == "--user";
  if (args.size() != 3 && !withUser) return UsageError(context, kConnectionCommand);
  const std::string& system = args[1];
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kConnectionCommand, *problem);
  }
  std::string problem;
  std::optional<transport::network::Endpoint> endpoint =
      transport::network::ParseEndpoint(args[2], &problem);
  if (!endpoint) return UsageError(context, kConnectionCommand, problem);
  std::optional<std::string> user;
  if (withUser) {
    if (auto userProblem = UserProblem(args[4])) {
      return UsageError(context, kConnectionCommand, *userProblem);
    }
    user = args[4];
  }
  // Stores the endpoint as Text() writes it after parsing, not as it was typed. `user` stays
  // without a value when --user was not given, which differs from an empty name; UserProblem
  // refuses the latter.
  if (!ConnectionRegistry::Set(system, endpoint->Text(), user, &problem)) {
    return Failed(context, problem);
  }
  return kExitOk;
}

std::string Milliseconds(std::chrono::milliseconds time) {
  return std::to_string(time.count()) + " ms";
}

int Show(CommandContext& context) {
  const auto& args = context.args;
  if (args.size() > 2) return UsageError(context, kConnectionCommand);
  std::string problem;
  std::vector<StoredConnection> shown;
  if (args.size() == 2) {
    if (auto nameProblem = SystemArgumentProblem(args[1])) {
      return UsageError(context, kConnectionCommand, *nameProblem);
    }
    std::optional<StoredConnection> one = ConnectionRegistry::Read(args[1], &problem);
    // Tested before `one`, because a missing value alone is ambiguous: with a problem the read
    // failed, without one the system simply has no settings, which is reported with kExitOk.
    if (!problem.empty()) return Failed(context, problem);
    if (!one) {
      context.out << connections::SystemKeyName(args[1])
                  << " has no connection settings: " << SessionPlatform::UnaddressedSystems(false)
                  << '\n';
      return kExitOk;
    }
    shown.push_back(std::move(*one));
  } else {
    auto all = ConnectionRegistry::ReadAll(&problem);
    // Here a missing value means failure by itself; a registry without connections gives an empty
    // list, handled below.
    if (!all) return Failed(context, problem);
    shown = std::move(*all);
  }
  // Reached with nothing to show only when no SYSTEM was named, as the other branch has either
  // returned or added one connection.
  if (shown.empty()) {
    context.out << "no system has connection settings: " << SessionPlatform::UnaddressedSystems(true)
                << '\n';
    return kExitOk;
  }
  TextTable table({"SYSTEM", "ADDRESS", "USER", "CONNECT TIMEOUT", "REPLY TIMEOUT", "CERTIFICATE"});
  for (const StoredConnection& connection : shown) {
    // The cells must follow the order of the six headings above. An empty address or fingerprint
    // is replaced by a text in parentheses, so that the cell says what its absence means.
    table.AddRow({connection.system, connection.address.empty() ? "(embedded)" : connection.address,
                  connection.user, Milliseconds(connection.connectTimeout),
                  Milliseconds(connection.replyTimeout),
                  connection.fingerprint.empty() ? "(none pinned)"
                                                 : "SHA-256 " + connection.fingerprint});
  }
  table.Print(context.out);
  return kExitOk;
}

int ForgetCertificate(CommandContext& context) {
  if (context.args.size() != 2) return UsageError(context, kConnectionCommand);
  const std::string& system = context.args[1];
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kConnectionCommand, *problem);
  }
  std::string problem;
  // Used for the messages only; the registry call below takes the system as given.
  const std::string name = connections::SystemKeyName(system);
  if (ConnectionRegistry::ForgetCertificate(system, &problem)) {
    context.out << "forgot the certificate pinned for " << name
                << "; the next connection pins the one the server shows\n";
    return kExitOk;
  }
  // ForgetCertificate returns false in two cases, told apart by the problem text: with one the
  // registry failed, without one nothing was pinned. The second ends with kExitOk, so repeating
  // the command does no harm in a script.
  if (!problem.empty()) return Failed(context, problem);
  context.out << "no certificate is pinned for " << name << '\n';
  return kExitOk;
}

// The operations receive the whole context with the subcommand still in args[0], so their argument
// counts include it: "show" with one system has size 2.
int RunConnection(CommandContext& context) {
  if (context.args.empty()) return UsageError(context, kConnectionCommand);
  const std::string& operation = context.args[0];
  if (operation == "set") return Set(context);
  if (operation == "show") return Show(context);
  if (operation == "forget-certificate") return ForgetCertificate(context);
  return UsageError(context, kConnectionCommand, "unknown subcommand '" + operation + "'");
}

}  // namespace
