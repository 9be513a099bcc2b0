// sendrel-admin: the administration console. It loads the module hkrunnss.dll by file name
// and uses it only through its exports, against the embedded simulated host or, for the systems
// the registry names an address for, against their host servers over the network. When the module's
// trace set-up says so, each command's words and exit status go to the trace.
#include <iostream>
#include <string>
#include <vector>

#include "console/CommandRegistry.h"
#include "console/ConsoleSession.h"
#include "console/ProgramEdges.h"
#include "console/TraceText.h"
#include "platform/extras/TerminalText.h"

namespace {

int PrintHelp(CommandContext& context) {
  const auto& commands = CommandRegistry::Instance().All();
  if (!context.args.empty()) {
    const Command* command = CommandRegistry::Instance().Find(context.args[0]);
    if (command == nullptr) {
      context.err << "sendrel-admin help: no command '" << context.args[0] << "'\n";
      return kExitUsage;
    }
    context.out << command->summary << "\n\n";
    std::string_view usage = command->usage;
    while (!usage.empty()) {
      auto end = usage.find('\n');
      context.out << "  sendrel-admin " << usage.substr(0, end) << '\n';
      if (end == std::string_view::npos) break;
      usage.remove_prefix(end + 1);
    }
    if (!command->details.empty()) context.out << '\n' << command->details << '\n';
    return kExitOk;
  }
  context.out << "sendrel-admin: administer the shares and sessions of a Sendrel host's SMB server\n\n"
                 "usage: sendrel-admin [--user USER] COMMAND [ARGS...]\n\ncommands:\n";
  for (const Command& command : commands) {
    context.out << "  " << command.name << std::string(command.name.size() < 12 ? 12 - command.name.size() : 1, ' ')
                << command.summary << '\n';
  }
  context.out << "\n'sendrel-admin help COMMAND' shows the usage of one command.\n";
  return kExitOk;
}

const CommandRegistrar helpCommand{{"help", "help [COMMAND]", "show the commands, or the usage of one", &PrintHelp}};

// The words as typed; a word that is empty or holds blanks, quotes or control characters is
// quoted, so the line reads back unambiguously.
std::string CommandLineText(const std::vector<std::string>& words) {
  std::string line = "command:";
  for (const std::string& word : words) {
    const bool plain = !word.empty() && word.find_first_of(" \"") == std::string::npos &&
                       win32::TerminalText(word) == word;
    line += ' ';
    line += plain ? word : QuotedText(word);
  }
  return line;
}

int RunCommand(const std::string& name, CommandContext& context) {
  const Command* command = CommandRegistry::Instance().Find(name);
  if (command == nullptr) {
    std::cerr << "sendrel-admin: unknown command '" << name << "' (try 'sendrel-admin help')\n";
    return kExitUsage;
  }
  try {
    return command->run(context);
  } catch (const std::exception& error) {
    // The reason may quote the host's store or a file: it is outside text.
    const std::string reason = win32::TerminalText(std::string_view(error.what()));
    std::cerr << "sendrel-admin " << name << ": " << reason << '\n';
    context.session.trace().Line("failed: " + reason);
    return kExitFailed;
  }
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardStreams();
  std::vector<std::string> words = CommandWords(argc, argv);
  ConsoleSession session(std::cerr);
  // "--user USER" before the command signs on as USER wherever a system is reached over the
  // network.
  if (!words.empty() && words.front() == "--user") {
    if (words.size() < 2 || words[1].empty()) {
      std::cerr << "usage: sendrel-admin [--user USER] COMMAND [ARGS...]\n";
      return kExitUsage;
    }
    session.SetUser(words[1]);
    words.erase(words.begin(), words.begin() + 2);
  }
  std::string name = words.empty() ? "help" : words.front();
  std::span<const std::string> args;
  if (!words.empty()) args = std::span<const std::string>(words).subspan(1);
  CommandContext context{args, std::cin, std::cout, std::cerr, session};

  session.trace().Line(CommandLineText(words));
  const int status = RunCommand(name, context);
  session.trace().Line("exit status " + std::to_string(status));
  return status;
}
