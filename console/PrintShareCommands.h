// `share show`, `share add` and `share change` for print shares: the module's print share page,
// filled in and read as a person would.
#pragma once

#include <string>

#include "console/Command.h"
#include "console/QualifiedName.h"

struct PrintShareChanges;

// Shows the looked-up share's page in mode 2, with its output queue, and prints what it shows.
int ShowPrintShare(CommandContext& context, const std::string& system, const std::string& name,
                   const QualifiedName& queue, bool json, bool interactive);
// Opens the page of a new share, types the name, output queue and options in and presses OK.
int AddPrintShare(CommandContext& context, const std::string& system, const std::string& name,
                  const PrintShareChanges& changes, bool interactive);
// Opens the looked-up share's page with its output queue, changes what the options name and
// presses OK.
int ChangePrintShare(CommandContext& context, const std::string& system, const std::string& name,
                     const QualifiedName& queue, const PrintShareChanges& changes, bool interactive);
