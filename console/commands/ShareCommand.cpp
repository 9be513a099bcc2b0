// "share show|add|change|remove": one share of a system. show, add and change open the module's
// property pages of the share, file share or print share, and fill them in as a person would
// (SheetPerson.h); remove goes through the module's remove-share export. What the module shows (its warnings, the
// host's messages) prints on standard error.
#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "client/programcall/PcErrorRecord.h"
#include "console/Command.h"
#include "console/CommandArguments.h"
#include "console/ConsoleSession.h"
#include "console/FileShareChanges.h"
#include "console/FileShareCommands.h"
#include "console/HostQuestion.h"
#include "console/InteractiveTerminal.h"
#include "console/LoadedShares.h"
#include "console/ModuleEntryPoints.h"
#include "console/PrintShareChanges.h"
#include "console/PrintShareCommands.h"
#include "console/QualifiedName.h"
#include "console/SystemArgument.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"

namespace {

// Runs the "share" command: RunShare checks the verb, the options and the system name, then hands
// over to one function per verb. The kind of share decides which pages open: add takes it from
// --path or --queue, while show and change look the share up in the system's lists through Listed.
// The parser accepts the options of both kinds together, so add and change go through WithChanges,
// which refuses those of the wrong kind before the pages open. remove needs no kind and calls the
// module's export directly. The command is declared here because the handlers name it in usage
// errors, while its definition at the end needs the address of RunShare.
extern const Command kShareCommand;

// Judges success by the error slot alone; the export's return value is not looked at. The box
// count is taken before the call, so that a later difference shows whether the module has already
// told the user something.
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
    // The record's own text comes first, and the failure noted by the question is used only when
    // there is no record. With neither, the message ends after "was not removed".
    if (const PcErrorRecord* record = error.record()) {
      context.err << ": " << OneLine(record->text());
    } else if (auto why = question.Failure()) {
      context.err << ": " << *why;
    }
  }
  // Ends the line begun above, whether or not a reason was added to it.
  context.err << '\n';
  return kExitFailed;
}

// Selects the list to search, the set of options that is refused and the pages that open.
enum class ShareKind { kFile, kPrint };

// A share as the system's lists hold it: its kind and, for a print share, its output queue.
struct ListedShare {
  ShareKind kind;
  // Filled from the host's list for a print share and left empty for a file share, so read it only
  // after checking the kind.
  QualifiedName queue;
};

// Compares without regard to case, so "docs" finds a share listed as "DOCS".
bool SameName(LPCWSTR listed, const std::string& name) {
  const CString wanted = CString::FromUtf8(name);
  return CString(listed).CompareNoCase(wanted) == 0;
}

// Which of the system's lists holds the share, as the console's list of its shares says; nothing
// (with the reason on err) when the lists cannot be loaded or neither holds it.
std::optional<ListedShare> Listed(CommandContext& context, const std::string& system,
                                  const std::string& name) {
  LoadedShares shares(context.session, system);
  if (!shares.Load(context.err)) return std::nullopt;
  // File shares are searched first and the first match returns, so a name found in both lists
  // would count as a file share.
  for (ShareKind kind : {ShareKind::kFile, ShareKind::kPrint}) {
    // The loaded shares are addressed by number: list 0 holds the file shares, list 1 the print
    // shares.
    const int list = kind == ShareKind::kFile ? 0 : 1;
    for (int index = 0; index < shares.Count(list); ++index) {
      const ShareData* share = shares.Share(list, index);
      // An entry may come back null; it is passed over before its name is read.
      if (share == nullptr || !SameName(share->shareName, name)) continue;
      if (kind == ShareKind::kFile) return ListedShare{kind, {}};
      // For a print share the location holds the output queue, which the print share pages are
      // given along with the name.
      return ListedShare{kind, QualifiedNameFromHost(share->location)};
    }
  }
  context.err << "sendrel-admin: system " << win32::TerminalText(system) << " has no share "
              << win32::TerminalText(name) << '\n';
  return std::nullopt;
}

// The options of one kind of share only: --description belongs to both.
std::vector<std::string_view> OnlyOf(std::span<const std::string_view> options) {
  std::vector<std::string_view> only;
  for (std::string_view option : options) {
    if (option != "--description") only.push_back(option);
  }
  return only;
}

// The first option given that belongs to the other kind of share, as a usage problem.
std::optional<std::string> OtherKindsOption(const CommandArguments& arguments, ShareKind kind) {
  const std::vector<std::string_view> foreign =
      OnlyOf(kind == ShareKind::kFile ? std::span<const std::string_view>(kPrintShareOptions)
                                      : std::span<const std::string_view>(kFileShareOptions));
  for (std::string_view option : foreign) {
    if (!arguments.Has(option)) continue;
    return std::string(option) + " is an option of " +
           (kind == ShareKind::kFile ? "print shares, not of file shares"
                                     : "file shares, not of print shares");
  }
  return std::nullopt;
}

// At most one of --json and --interactive is set here, because RunShare has refused the pair.
int RunShow(CommandContext& context, const std::string& system, const std::string& name,
            const CommandArguments& arguments) {
  std::optional<ListedShare> share = Listed(context, system, name);
  if (!share) return kExitFailed;
  if (share->kind == ShareKind::kPrint) {
    return ShowPrintShare(context, system, name, share->queue, arguments.Has("--json"),
                          arguments.Has("--interactive"));
  }
  return ShowFileShare(context, system, name, arguments.Has("--json"),
                       arguments.Has("--interactive"));
}

// Reads the changes of the share's kind and acts on them; the exit status of a usage error when
// an option belongs to the other kind or has no value of its form.
template <typename Changes, typename Act>
int WithChanges(CommandContext& context, const CommandArguments& arguments, ShareKind kind,
                std::optional<std::string> (*read)(const CommandArguments&, Changes*), Act act) {
  Changes changes;
  std::optional<std::string> problem = OtherKindsOption(arguments, kind);
  // The values are read only when no foreign option was found, so that complaint takes precedence
  // over a malformed value.
  if (!problem) problem = read(arguments, &changes);
  if (problem) return UsageError(context, kShareCommand, *problem);
  return act(changes);
}

int RunAdd(CommandContext& context, const std::string& system, const std::string& name,
           const CommandArguments& arguments) {
  const bool interactive = arguments.Has("--interactive");
  const bool file = arguments.Has("--path");
  // Equal answers mean that both options were given or neither was. Both true gives the "not both"
  // message, both false the "add needs" one; past this test exactly one is present, and file alone
  // tells the kind.
  if (file == arguments.Has("--queue")) {
    return UsageError(context, kShareCommand,
                      file ? "add takes --path (a file share) or --queue (a print share), not both"
                           : "add needs --path PATH (a file share) or --queue LIBRARY/QUEUE "
                             "(a print share)");
  }
  if (file) {
    return WithChanges(context, arguments, ShareKind::kFile, &ReadFileShareChanges,
                       [&](const FileShareChanges& changes) {
                         return AddFileShare(context, system, name, changes, interactive);
                       });
  }
  return WithChanges(context, arguments, ShareKind::kPrint, &ReadPrintShareChanges,
                     [&](const PrintShareChanges& changes) {
                       return AddPrintShare(context, system, name, changes, interactive);
                     });
}

int RunChange(CommandContext& context, const std::string& system, const std::string& name,
              const CommandArguments& arguments) {
  const bool interactive = arguments.Has("--interactive");
  // The parser lets --path and --queue through because change shares its option list with add.
  // They are refused here, before the system's lists are loaded.
  if (arguments.Has("--path")) {
    return UsageError(context, kShareCommand,
                      "change takes no --path: the path of an existing share cannot be changed");
  }
  if (arguments.Has("--queue")) {
    return UsageError(context, kShareCommand,
                      "change takes no --queue: the output queue of an existing share is fixed");
  }
  // The kind is known only after this lookup, so an option of the wrong kind is reported only for
  // a share that exists.
  std::optional<ListedShare> share = Listed(context, system, name);
  if (!share) return kExitFailed;
  if (share->kind == ShareKind::kFile) {
    return WithChanges(context, arguments, ShareKind::kFile, &ReadFileShareChanges,
                       [&](const FileShareChanges& changes) {
                         return ChangeFileShare(context, system, name, changes, interactive);
                       });
  }
  return WithChanges(context, arguments, ShareKind::kPrint, &ReadPrintShareChanges,
                     [&](const PrintShareChanges& changes) {
                       // The queue comes from the host's list, since change accepts none on the
                       // command line.
                       return ChangePrintShare(context, system, name, share->queue, changes,
                                               interactive);
                     });
}

// Every option of either kind of share, each once.
std::vector<std::string_view> ShareOptions() {
  std::vector<std::string_view> options(std::begin(kFileShareOptions), std::end(kFileShareOptions));
  // The file share table already supplies --description, so the print share table adds only its
  // own options.
  for (std::string_view option : OnlyOf(kPrintShareOptions)) options.push_back(option);
  return options;
}

int RunShare(CommandContext& context) {
  if (context.args.empty()) return UsageError(context, kShareCommand);
  const std::string& verb = context.args[0];
  // The dispatch at the end treats whatever is left as change and relies on this test. A new verb
  // has to be added in both places.
  if (verb != "show" && verb != "add" && verb != "change" && verb != "remove") {
    return UsageError(context, kShareCommand, "unknown subcommand '" + verb + "'");
  }
  CommandArguments arguments;
  // The span below only points into these arrays, so they must stay in scope until Parse has run.
  const std::string_view showSwitches[] = {"--json", "--interactive"};
  const std::string_view sheetSwitches[] = {"--interactive"};
  const bool takesOptions = verb == "add" || verb == "change";
  // show and remove get an empty list here, and remove gets no switches either.
  const std::vector<std::string_view> options = takesOptions ? ShareOptions()
                                                             : std::vector<std::string_view>();
  std::span<const std::string_view> switches;
  if (verb == "show") switches = showSwitches;
  if (takesOptions) switches = sheetSwitches;
  // Dropping the verb leaves SYSTEM and NAME as the positional arguments: "share add SYS1 DOCS
  // --path /docs" gives SYS1 at 0 and DOCS at 1.
  if (auto problem = arguments.Parse(context.args.subspan(1), options, switches)) {
    return UsageError(context, kShareCommand, *problem);
  }
  if (arguments.positional().size() != 2) return UsageError(context, kShareCommand);
  const std::string& system = arguments.positional()[0];
  const std::string& name = arguments.positional()[1];
  if (auto problem = SystemArgumentProblem(system)) return UsageError(context, kShareCommand, *problem);
  if (arguments.Has("--interactive")) {
    if (arguments.Has("--json")) {
      return UsageError(context, kShareCommand,
                        "--json reads the pages; --interactive hands them to you");
    }
    // Checked before any verb runs, so a missing terminal ends the command before a list is loaded
    // or a page opened.
    if (auto why = InteractiveTerminal::Unavailable()) {
      context.err << "sendrel-admin share " << verb << " --interactive: " << *why << '\n';
      return kExitUsage;
    }
  }
  if (verb == "remove") return RunRemove(context, system, name);
  if (verb == "show") return RunShow(context, system, name, arguments);
  if (verb == "add") return RunAdd(context, system, name, arguments);
  return RunChange(context, system, name, arguments);
}

// The options named in this text are prose only. What the parser accepts comes from the two option
// tables and the switch arrays in RunShare, so a new option has to be entered there as well as
// here.
const Command kShareCommand{
    "share",
    "share show SYSTEM NAME [--json | --interactive]\n"
    "share add SYSTEM NAME --path PATH [OPTIONS] [--interactive]\n"
    "share add SYSTEM NAME --queue LIBRARY/QUEUE [OPTIONS] [--interactive]\n"
    "share change SYSTEM NAME [OPTIONS] [--interactive]\n"
    "share remove SYSTEM NAME",
    "show, add, change or remove one share",
    &RunShare,
    "show, add and change open the share's property pages and fill them in as a person would;\n"
    "a page's warning prints as 'warning: TEXT' and the command exits 1 with nothing sent.\n"
    "add makes a file share with --path and a print share with --queue; show and change\n"
    "open the pages of the kind the system lists the share as. Options of the other kind\n"
    "are refused.\n"
    "With --interactive the pages open in the terminal with the options typed in, and you\n"
    "finish them: OK exits 0 (and sends the change), Cancel exits 1 with 'cancelled'. Without\n"
    "a terminal --interactive exits 2.\n"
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
    "cannot be changed.\n"
    "\n"
    "OPTIONS of a print share:\n"
    "  --description TEXT               the share's text description (up to 50 characters)\n"
    "  --text TEXT                      the second print-share text (up to 50 characters)\n"
    "  --printer-file LIBRARY/FILE      the printer file, typed in\n"
    "  --pick-printer-file LIBRARY/FILE the printer file, chosen in the printer file browse\n"
    "                                   dialog instead of typed\n"
    "  --print-type 1|2|3|4             1 user ASCII, 2 Advanced Function Printing, 3 SNA\n"
    "                                   character string, 4 automatic selection (from 040400)\n"
    "  --option yes|no                  the print share's yes/no setting (from release 050100)\n"
    "The printer file options need release 040400 or later. The output queue of an existing\n"
    "share cannot be changed."};
// Must stay below the command: objects in one source file are initialised in the order of their
// definition, so the command is complete when the registrar receives it.
const CommandRegistrar shareRegistrar{kShareCommand};

}  // namespace
