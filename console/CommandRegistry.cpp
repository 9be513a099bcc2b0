/*
 * Holds the commands in one sorted table that registrars fill, and prints usage errors.
 */
#include "console/CommandRegistry.h"

#include <algorithm>
#include <ostream>

CommandRegistry& CommandRegistry::Instance() {
  // Built on the first call, so registrars in other source files can add commands during static
  // initialisation in whatever order they run.
  static CommandRegistry registry;
  return registry;
}

void CommandRegistry::Add(const Command& command) {
  // Of two commands with one name, the later added lands first and is the one Find returns.
  auto at = std::lower_bound(commands_.begin(), commands_.end(), command,
                             [](const Command& a, const Command& b) { return a.name < b.name; });
  commands_.insert(at, command);
}

const Command* CommandRegistry::Find(std::string_view name) const {
  for (const Command& command : commands_) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

CommandRegistrar::CommandRegistrar(const Command& command) {
  CommandRegistry::Instance().Add(command);
}

int UsageError(CommandContext& context, const Command& command, std::string_view reason) {
  if (!reason.empty()) context.err << "sendrel-admin " << command.name << ": " << reason << '\n';
  std::string_view usage = command.usage;
  std::string_view prefix = "usage: ";
  while (!usage.empty()) {
    auto end = usage.find('\n');
    context.err << prefix << "sendrel-admin " << usage.substr(0, end) << '\n';
    // Seven spaces, as wide as "usage: ", align the further lines.
    prefix = "       ";
    if (end == std::string_view::npos) break;
    usage.remove_prefix(end + 1);
  }
  return kExitUsage;
}
