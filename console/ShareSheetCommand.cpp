#include "console/ShareSheetCommand.h"

#include "console/ShareLookup.h"
#include "console/SheetPerson.h"

int RunShareSheetCommand(CommandContext& context, const std::string& system,
                         const std::string& name, bool existing, const SheetPerson& person,
                         const std::function<bool()>& runSheet, const std::string& what) {
  if (existing && !LookUpShare(context, system, name)) return kExitFailed;
  if (!runSheet()) return kExitFailed;
  return SheetOutcome(person, what, context.err);
}

std::string NotSavedText(const std::string& system, const std::string& name, bool adding) {
  return adding ? "share " + name + " was not added to system " + system
                : "share " + name + " of system " + system + " was not changed";
}

std::string NotShownText(const std::string& system, const std::string& name) {
  return "cannot show share " + name + " of system " + system;
}
