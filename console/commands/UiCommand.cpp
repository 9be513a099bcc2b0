// "ui [SYSTEM]": the console for people, full screen in the terminal (ConsoleScreen.h): the
// systems, a system's shares, and from there the module's sheets and dialogs. Without a terminal
// it exits 2 and says why; the other commands never need one.
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "console/Command.h"
#include "console/ConsoleScreen.h"
#include "console/InteractiveTerminal.h"
#include "console/SystemArgument.h"

namespace {

extern const Command kUiCommand;

int RunUi(CommandContext& context) {
  if (context.args.size() > 1) return UsageError(context, kUiCommand);
  std::optional<std::string> system;
  if (!context.args.empty()) {
    system = context.args[0];
    if (auto problem = SystemArgumentProblem(*system)) {
      return UsageError(context, kUiCommand, *problem);
    }
  }
  if (auto why = InteractiveTerminal::Unavailable()) {
    context.err << "sendrel-admin ui: " << *why << '\n';
    return kExitUsage;
  }
  std::string error;
  std::unique_ptr<InteractiveTerminal> terminal =
      InteractiveTerminal::Open(context.session, context.err, error);
  if (terminal == nullptr) {
    context.err << "sendrel-admin ui: " << error << '\n';
    return kExitUsage;
  }
  ConsoleScreen(context.session).Run(system);
  return kExitOk;
}

const Command kUiCommand{
    "ui",
    "ui [SYSTEM]",
    "work the systems, shares and sessions full screen in the terminal",
    &RunUi,
    "Lists the systems, then a system's file shares and print shares (start there by naming\n"
    "the system). Keys: Enter opens the selected system, or the properties of the selected\n"
    "share; N a new file share, P a new print share; Del removes the selected share after\n"
    "asking; S the sessions dialog; R reloads; Esc goes back to the systems; Q quits. The\n"
    "status line names them. Sheets and dialogs take the whole terminal while they are open\n"
    "(the file share sheet needs 40 rows). Without a terminal it exits 2."};
const CommandRegistrar uiRegistrar{kUiCommand};

}  // namespace
