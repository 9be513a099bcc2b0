// What `share show|add|change` do around a share's sheet, whatever the kind of share: look the
// share up when it exists, run the sheet with the person, and turn what stopped the person into
// the exit status.
#pragma once

#include <functional>
#include <string>

#include "console/Command.h"

class SheetPerson;

// Looks an existing share up, then runs `runSheet` (false: the pages could not be made, the
// reason is on err) and answers the person's outcome, naming `what` failed. A person handed over
// works the sheet at the terminal, which is taken over for the sheet alone.
int RunShareSheetCommand(CommandContext& context, const std::string& system,
                         const std::string& name, bool existing, const SheetPerson& person,
                         const std::function<bool()>& runSheet, const std::string& what);

// What failed when an add or a change did not go through.
std::string NotSavedText(const std::string& system, const std::string& name, bool adding);
// Runs `runSheet` at the terminal, taken over for it: false when there is none (the reason went
// to err) or runSheet answered false.
bool RunAtTerminal(CommandContext& context, const std::function<bool()>& runSheet);

// What failed when a show did not.
std::string NotShownText(const std::string& system, const std::string& name);
