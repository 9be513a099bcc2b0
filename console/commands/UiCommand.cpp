// "ui [SYSTEM]": the console for people (ConsoleScreen.h): the systems, a system's shares, and
// from there the module's sheets and dialogs; full screen in the terminal on Linux, a window on
// the desktop on Windows. Where there is neither it exits 2 and says why; the other commands
// never need one.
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
    "work the systems, shares and sessions in a window of the console's own",
    &RunUi,
    "Lists the systems (on Windows those with connection settings), then a system's file\n"
    "shares and print shares (start there by naming the system). Keys: Enter opens the\n"
    "selected system, or the properties of the selected share; N a new file share, P a new\n"
    "print share; Del removes the selected share after asking; S the sessions dialog; R\n"
    "reloads; Esc goes back to the systems; Q quits. The status line names them. On Linux the\n"
    "list, sheets and dialogs take the whole terminal (100 by 32 holds every one) and without\n"
    "a terminal it exits 2; on Windows they are windows on the desktop, and where nobody sees\n"
    "the desktop it exits 2."};
const CommandRegistrar uiRegistrar{kUiCommand};

}  // namespace
