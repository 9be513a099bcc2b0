// `share show`, `share add` and `share change` for file shares: the module's file share pages,
// filled in and read as a person would.
#pragma once

#include <string>

#include "console/Command.h"

struct FileShareChanges;

// Shows the looked-up share's pages in mode 2 and prints what they show.
int ShowFileShare(CommandContext& context, const std::string& system, const std::string& name,
                  bool json, bool interactive);
// Opens the pages of a new share, types the name, path and options in and presses OK.
int AddFileShare(CommandContext& context, const std::string& system, const std::string& name,
                 const FileShareChanges& changes, bool interactive);
// Opens the looked-up share's pages, changes what the options name and presses OK.
int ChangeFileShare(CommandContext& context, const std::string& system, const std::string& name,
                    const FileShareChanges& changes, bool interactive);
