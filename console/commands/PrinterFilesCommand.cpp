// "printer-files SYSTEM [--library LIB] [--file NAME] [--json]": the printer files of a system
// as the module's printer file browse dialog lists them. The dialog has no export of its own; a
// person reaches it through a new print share's page, and so does the console (PrinterFilesPerson.h).
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/Command.h"
#include "console/CommandArguments.h"
#include "console/ConsoleSession.h"
#include "console/InteractiveTerminal.h"
#include "console/KeyValueReport.h"
#include "console/PrintShareSheet.h"
#include "console/PrinterFilesPerson.h"
#include "console/ShareSheetCommand.h"
#include "console/SystemArgument.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/extras/TerminalText.h"

namespace {

// Declared here and defined below RunPrinterFiles, since each refers to the other: the function
// for its usage errors, the command for the function to run.
extern const Command kPrinterFilesCommand;

void PrintJson(const std::vector<QualifiedName>& files, std::ostream& out) {
  out << '[';
  bool first = true;
  for (const QualifiedName& file : files) {
    const KeyValueReport row = {{"library", {file.library}}, {"printerFile", {file.name}}};
    // The separator goes before each row, so no comma follows the last one.
    out << (first ? "\n  " : ",\n  ") << ReportJsonObject(row);
    first = false;
  }
  // `first` is still true when there were no rows, which gives "[]" on one line; otherwise the
  // closing bracket gets a line of its own.
  out << (first ? "]\n" : "\n]\n");
}

void PrintLines(const std::vector<QualifiedName>& files, std::ostream& out) {
  for (const QualifiedName& file : files) out << win32::TerminalText(file.Written()) << '\n';
}

// Goes from the cheapest refusal to the dearest: arguments, then the system's release, then the
// terminal, and only then the dialog. The listing itself goes to context.out and the errors to
// context.err, so a script can read the output alone.
int RunPrinterFiles(CommandContext& context) {
  CommandArguments arguments;
  const std::string_view options[] = {"--library", "--file"};
  const std::string_view switches[] = {"--json", "--interactive"};
  if (auto problem = arguments.Parse(context.args, options, switches)) {
    return UsageError(context, kPrinterFilesCommand, *problem);
  }
  if (arguments.positional().size() != 1) return UsageError(context, kPrinterFilesCommand);
  const std::string& system = arguments.positional()[0];
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kPrinterFilesCommand, *problem);
  }
  // The dialog is reached through a control on the print share's page, so a system whose page
  // lacks it cannot be browsed. Asked before the sheet is opened; the arguments were right, hence
  // kExitFailed and not a usage error.
  if (!PrintSharePagesOf(context.session, system).printerFileControls) {
    context.err << "sendrel-admin: system " << win32::TerminalText(system)
                << " has no printer file setting for its print shares, so no printer files to "
                   "browse (its release is below 040400)\n";
    return kExitFailed;
  }
  const bool interactive = arguments.Has("--interactive");
  if (interactive) {
    // An interactive run prints the one file chosen and not a list, so there would be no array to
    // write.
    if (arguments.Has("--json")) {
      return UsageError(context, kPrinterFilesCommand,
                        "--json and --interactive exclude each other");
    }
    if (auto why = InteractiveTerminal::Unavailable()) {
      context.err << "sendrel-admin printer-files --interactive: " << *why << '\n';
      return kExitUsage;
    }
  }
  PrinterFilesPerson person({arguments.Last("--library"), arguments.Last("--file")},
                            context.session.Presenter());
  // Has to precede runSheet, which drives the sheet through this same person.
  if (interactive) person.HandOver();
  // One lambda serves both modes, called directly or handed to RunAtTerminal. It captures by
  // reference, which holds because it is used only within this function, while `person` and
  // `system` exist.
  auto runSheet = [&] {
    return RunPrintShareSheet(context.session, system, kNewShare, QualifiedName{}, person, context.err);
  };
  // A false result ends the command before the person is asked for an outcome.
  if (!(interactive ? RunAtTerminal(context, runSheet) : runSheet())) return kExitFailed;
  // Turns what the person met in the dialog into an exit status, with the text given here for the
  // error message. Anything but kExitOk leaves at once, so the code below deals with success only.
  const int status = SheetOutcome(person, "cannot list the printer files of system " + system, context.err);
  if (status != kExitOk) return status;
  // Asked before files(), so that a choice made with OK prints as a single line in place of the
  // whole list.
  if (person.chosen()) {
    context.out << win32::TerminalText(person.chosen()->Written()) << '\n';
    return kExitOk;
  }
  // Guards the dereferences below. A list that is present but empty passes, and prints "[]" with
  // --json or no lines without it.
  if (!person.files()) return status;
  if (arguments.Has("--json")) {
    PrintJson(*person.files(), context.out);
  } else {
    PrintLines(*person.files(), context.out);
  }
  return kExitOk;
}

const Command kPrinterFilesCommand{
    "printer-files",
    "printer-files SYSTEM [--library LIB] [--file NAME] [--json | --interactive]",
    "list a system's printer files as the printer file browse dialog does",
    &RunPrinterFiles,
    "Opens the printer file browse dialog of a new print share's page, types the filters\n"
    "given and lists; the dialog's presets (the library list, every printer file) stand in\n"
    "for a filter not given. Prints the rows as LIBRARY/FILE, or with --json an array of\n"
    "{\"library\", \"printerFile\"} objects. A warning of the dialog prints as 'warning: TEXT'\n"
    "and the command exits 1. Nothing is sent to the host but the listing.\n"
    "  --library LIB   a library, or one of the presets 'Library list', 'All libraries' and\n"
    "                  'Current library'\n"
    "  --file NAME     a printer file name, which may end in *\n"
    "  --interactive   the dialog opens in the terminal, the filters typed in and listed; the\n"
    "                  printer file you choose with OK prints as LIBRARY/FILE (exit 0),\n"
    "                  Cancel exits 1 with 'cancelled'; without a terminal it exits 2\n"
    "Needs release 040400 or later."};
const CommandRegistrar printerFilesRegistrar{kPrinterFilesCommand};

}  // namespace
