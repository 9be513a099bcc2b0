// "share remove SYSTEM NAME": removes a share through the module's remove-share export. A
// refusal is shown by the module (message boxes and the message dialog, printed as warnings).
#include <ostream>
#include <string>

#include "client/programcall/PcErrorRecord.h"
#include "console/Command.h"
#include "console/ConsoleSession.h"
#include "console/HostQuestion.h"
#include "console/ModuleEntryPoints.h"
#include "console/SystemArgument.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"

namespace {

extern const Command kShareCommand;

int RunRemove(CommandContext& context) {
  if (context.args.size() != 3) return UsageError(context, kShareCommand);
  const std::string& system = context.args[1];
  const std::string& name = context.args[2];
  if (auto problem = SystemArgumentProblem(system)) return UsageError(context, kShareCommand, *problem);
  auto removeShare = context.session.Export(entrypoints::kRemoveShare);
  if (removeShare == nullptr) return kExitFailed;
  PcErrorRecordOwner error;
  const int boxesBefore = context.session.BoxesShown();
  HostQuestion question;
  removeShare(CString::FromUtf8(name), CString::FromUtf8(system), error.slot());
  // A null pointer is success; a share that was not there has been reported as a warning.
  if (!error.failed()) return kExitOk;
  context.err << "sendrel-admin: share " << name << " of system " << system << " was not removed";
  // A request that failed before it reached the host shows nothing: say why here.
  if (context.session.BoxesShown() == boxesBefore) {
    if (const PcErrorRecord* record = error.record()) {
      context.err << ": " << OneLine(record->text());
    } else if (auto why = question.Failure()) {
      context.err << ": " << *why;
    }
  }
  context.err << '\n';
  return kExitFailed;
}

int RunShare(CommandContext& context) {
  if (context.args.empty()) return UsageError(context, kShareCommand);
  if (context.args[0] == "remove") return RunRemove(context);
  return UsageError(context, kShareCommand, "unknown subcommand '" + context.args[0] + "'");
}

const Command kShareCommand{"share", "share remove SYSTEM NAME", "remove a share on the host",
                            &RunShare};
const CommandRegistrar shareRegistrar{kShareCommand};

}  // namespace
