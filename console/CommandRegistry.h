// The table of console commands, filled by CommandRegistrar at static initialisation and
// read by the dispatcher and by "help". Commands are kept sorted by name.
#pragma once

#include <string_view>
#include <vector>

#include "console/Command.h"

class CommandRegistry {
 public:
  static CommandRegistry& Instance();

  void Add(const Command& command);
  // The command of that name, or null.
  const Command* Find(std::string_view name) const;
  const std::vector<Command>& All() const { return commands_; }

 private:
  std::vector<Command> commands_;
};
