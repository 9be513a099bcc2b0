// One console command: its name, a usage line, a one-line summary and the function that runs
// it. Commands register themselves with a CommandRegistrar at static initialisation, one
// command (or command group such as "sim") per file under console/commands/.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

class ConsoleSession;

// Exit statuses of every command.
enum ExitStatus : int {
  kExitOk = 0,      // the operation succeeded
  kExitFailed = 1,  // the operation failed; a one-line reason went to standard error
  kExitUsage = 2,   // the command line was wrong; the usage went to standard error
};

struct CommandContext {
  std::span<const std::string> args;  // the arguments after the command name
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  ConsoleSession& session;
};

struct Command {
  std::string_view name;     // the first word on the command line, "shares"
  std::string_view usage;    // "shares SYSTEM [--json]"; several lines separated by '\n'
  std::string_view summary;  // one line for the help listing
  int (*run)(CommandContext& context);
  std::string_view details = {};  // what `help COMMAND` adds below the usage: options explained
};

// Registers a command for the lifetime of the program; define one at namespace scope.
class CommandRegistrar {
 public:
  explicit CommandRegistrar(const Command& command);
};

// Prints "usage: sendrel-admin <usage>" for the command and returns kExitUsage.
int UsageError(CommandContext& context, const Command& command, std::string_view reason = {});
