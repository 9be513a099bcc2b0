/*
 * Carries a share command from lookup to exit status. The lookup has to come first, because the
 * pages of an existing share show what it loaded; the sheet then runs, at the terminal if the
 * person hands over, and SheetOutcome judges the result.
 */
#include "console/ShareSheetCommand.h"

#include <memory>
#include <ostream>
#include <string>

#include "console/InteractiveTerminal.h"
#include "console/ShareLookup.h"
#include "console/SheetPerson.h"

int RunShareSheetCommand(CommandContext& context, const std::string& system,
                         const std::string& name, bool existing, const SheetPerson& person,
                         const std::function<bool()>& runSheet, const std::string& what) {
  if (existing && !LookUpShare(context, system, name)) return kExitFailed;
  if (!(person.handsOver() ? RunAtTerminal(context, runSheet) : runSheet())) return kExitFailed;
  return SheetOutcome(person, what, context.err);
}

std::string NotSavedText(const std::string& system, const std::string& name, bool adding) {
  return adding ? "share " + name + " was not added to system " + system
                : "share " + name + " of system " + system + " was not changed";
}

std::string NotShownText(const std::string& system, const std::string& name) {
  return "cannot show share " + name + " of system " + system;
}

bool RunAtTerminal(CommandContext& context, const std::function<bool()>& runSheet) {
  // A terminal already taken over is used as it is, not opened a second time.
  if (InteractiveTerminal::InUse()) return runSheet();
  std::string error;
  std::unique_ptr<InteractiveTerminal> terminal = InteractiveTerminal::Open(context.session, context.err, error);
  if (terminal == nullptr) {
    context.err << "sendrel-admin: " << error << '\n';
    return false;
  }
  // The local `terminal` is held until this returns, so the takeover lasts exactly as long as the
  // sheet.
  return runSheet();
}
