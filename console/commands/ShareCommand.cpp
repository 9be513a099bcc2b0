// "share show|add|change|remove": one share of a system. show, add and change open the module's
// property pages of the share and fill them in as a person would (FileSharePerson.h); remove
// goes through the module's remove-share export. What the module shows (its warnings, the
// host's messages) prints on standard error.
#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "client/programcall/PcErrorRecord.h"
#include "console/Command.h"
#include "console/CommandArguments.h"
#include "console/ConsoleSession.h"
#include "console/FileShareChanges.h"
#include "console/FileShareCommands.h"
#include "console/HostQuestion.h"
#include "console/LoadedShares.h"
#include "console/ModuleEntryPoints.h"
#include "console/SystemArgument.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"

namespace {

extern const Command kShareCommand;

int RunRemove(CommandContext& context, const std::string& system, const std::string& name) {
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

enum class ShareKind { kFile, kPrint };

bool SameName(LPCWSTR listed, const std::string& name) {
  const CString wanted = CString::FromUtf8(name);
  return CString(listed).CompareNoCase(wanted) == 0;
}

// Which of the system's lists holds the share, as the console's list of its shares says; nothing
// (with the reason on err) when the lists cannot be loaded or neither holds it.
std::optional<ShareKind> KindOf(CommandContext& context, const std::string& system,
                                const std::string& name) {
  LoadedShares shares(context.session, system);
  if (!shares.Load(context.err)) return std::nullopt;
  for (ShareKind kind : {ShareKind::kFile, ShareKind::kPrint}) {
    const int list = kind == ShareKind::kFile ? 0 : 1;
    for (int index = 0; index < shares.Count(list); ++index) {
      const ShareData* share = shares.Share(list, index);
      if (share != nullptr && SameName(share->shareName, name)) return kind;
    }
  }
  context.err << "sendrel-admin: system " << win32::TerminalText(system) << " has no share "
              << win32::TerminalText(name) << '\n';
  return std::nullopt;
}

// The print share pages are not part of this console yet: say so instead of opening the file
// share pages for a print share.
int NoPrintSharePages(CommandContext& context, const std::string& system, const std::string& name) {
  context.err << "sendrel-admin: share " << win32::TerminalText(name) << " of system "
              << win32::TerminalText(system) << " is a print share, which this console cannot open\n";
  return kExitFailed;
}

int RunShow(CommandContext& context, const std::string& system, const std::string& name,
            const CommandArguments& arguments) {
  std::optional<ShareKind> kind = KindOf(context, system, name);
  if (!kind) return kExitFailed;
  if (*kind == ShareKind::kPrint) return NoPrintSharePages(context, system, name);
  return ShowFileShare(context, system, name, arguments.Has("--json"));
}

int RunAddOrChange(CommandContext& context, const std::string& verb, const std::string& system,
                   const std::string& name, const CommandArguments& arguments) {
  FileShareChanges changes;
  if (auto problem = ReadFileShareChanges(arguments, &changes)) {
    return UsageError(context, kShareCommand, *problem);
  }
  if (verb == "add") {
    if (!changes.path) return UsageError(context, kShareCommand, "add needs --path PATH");
    return AddFileShare(context, system, name, changes);
  }
  if (changes.path) {
    return UsageError(context, kShareCommand,
                      "change takes no --path: the path of an existing share cannot be changed");
  }
  std::optional<ShareKind> kind = KindOf(context, system, name);
  if (!kind) return kExitFailed;
  if (*kind == ShareKind::kPrint) return NoPrintSharePages(context, system, name);
  return ChangeFileShare(context, system, name, changes);
}

int RunShare(CommandContext& context) {
  if (context.args.empty()) return UsageError(context, kShareCommand);
  const std::string& verb = context.args[0];
  if (verb != "show" && verb != "add" && verb != "change" && verb != "remove") {
    return UsageError(context, kShareCommand, "unknown subcommand '" + verb + "'");
  }
  CommandArguments arguments;
  const std::string_view switches[] = {"--json"};
  const bool takesOptions = verb == "add" || verb == "change";
  if (auto problem = arguments.Parse(context.args.subspan(1),
                                     takesOptions ? std::span<const std::string_view>(kFileShareOptions)
                                                  : std::span<const std::string_view>(),
                                     verb == "show" ? std::span<const std::string_view>(switches)
                                                    : std::span<const std::string_view>())) {
    return UsageError(context, kShareCommand, *problem);
  }
  if (arguments.positional().size() != 2) return UsageError(context, kShareCommand);
  const std::string& system = arguments.positional()[0];
  const std::string& name = arguments.positional()[1];
  if (auto problem = SystemArgumentProblem(system)) return UsageError(context, kShareCommand, *problem);
  if (verb == "remove") return RunRemove(context, system, name);
  if (verb == "show") return RunShow(context, system, name, arguments);
  return RunAddOrChange(context, verb, system, name, arguments);
}

const Command kShareCommand{
    "share",
    "share show SYSTEM NAME [--json]\n"
    "share add SYSTEM NAME --path PATH [OPTIONS]\n"
    "share change SYSTEM NAME [OPTIONS]\n"
    "share remove SYSTEM NAME",
    "show, add, change or remove one share",
    &RunShare,
    "show, add and change open the share's property pages and fill them in as a person would;\n"
    "a page's warning prints as 'warning: TEXT' and the command exits 1 with nothing sent.\n"
    "\n"
    "OPTIONS of a file share:\n"
    "  --description TEXT        the share's text description (up to 50 characters)\n"
    "  --permission 1|2          access permission: 1 read only, 2 read/write\n"
    "  --max-users N|none        at most N users at a time, or no maximum\n"
    "  --text-conversion 0|1|2   the server's text conversion: 0 off, 1 or 2 its two options\n"
    "                            (the choice between 1 and 2 from release 050100)\n"
    "  --ccsid N                 the CCSID to convert with (0: the host system's default)\n"
    "  --extension EXT           the file extensions to convert, replacing the list (repeatable)\n"
    "  --add-extension EXT       one more file extension (repeatable)\n"
    "  --remove-extension EXT    one file extension less (repeatable)\n"
    "The text conversion options need release 040400 or later. The path of an existing share\n"
    "cannot be changed."};
const CommandRegistrar shareRegistrar{kShareCommand};

}  // namespace
