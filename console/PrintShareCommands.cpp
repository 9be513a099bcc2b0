/*
 * Runs the show, add and change commands by sending a PrintSharePerson through the share's
 * property sheet. Each command first gets the page layout for the system's release, builds the
 * person from it and gives RunShareSheetCommand a lambda that runs the sheet. Adding and changing
 * share one path and stop before that sheet is run when an option has no control on this release.
 * Showing uses a reading person and prints its view after the run succeeded.
 */
#include "console/PrintShareCommands.h"

#include <ostream>

#include "console/ConsoleSession.h"
#include "console/PrintShareChanges.h"
#include "console/PrintShareReport.h"
#include "console/PrintShareSheet.h"
#include "console/ShareSheetCommand.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/extras/TerminalText.h"

namespace {

// Options for controls the host's release does not put on the page cannot be typed in.
bool RefusedForTheRelease(CommandContext& context, const std::string& system,
                          const PrintSharePages& pages, const PrintShareChanges& changes) {
  const char* missing = nullptr;
  // One message is given per run: when both settings are missing, the printer file is named and
  // the option box is not.
  if (changes.TouchesPrinterFile() && !pages.printerFileControls) {
    missing = "no printer file setting for its print shares (its release is below 040400); "
              "leave out --printer-file and --pick-printer-file";
  } else if (changes.optionFlag && !pages.optionBox) {
    missing = "no yes/no option for its print shares (its release is below 050100); "
              "leave out --option";
  }
  if (missing == nullptr) return false;
  context.err << "sendrel-admin: system " << win32::TerminalText(system) << " has " << missing
              << '\n';
  return true;
}

int Change(CommandContext& context, const std::string& system, const std::string& name,
           const QualifiedName& queue, const PrintShareChanges& changes,
           PrintSharePerson::Task task, bool interactive) {
  const PrintSharePages pages = PrintSharePagesOf(context.session, system);
  if (RefusedForTheRelease(context, system, pages, changes)) return kExitFailed;
  const bool adding = task == PrintSharePerson::Task::kAdd;
  // The person is built outside the lambda because it must outlive the sheet: the lambda fills it
  // in by reference, and its results are asked for afterwards.
  PrintSharePerson person(task, pages, name, changes, context.session.Presenter());
  if (interactive) person.HandOver();
  auto runSheet = [&] {
    // An add opens the page in the new-share mode with an empty queue; the queue from the options
    // reaches the page by typing, in PrintSharePerson::Fill.
    return RunPrintShareSheet(context.session, system, adding ? kNewShare : kExistingShare, queue,
                              person, context.err);
  };
  return RunShareSheetCommand(context, system, name, !adding, person, runSheet,
                              NotSavedText(system, name, adding));
}

}  // namespace

int ShowPrintShare(CommandContext& context, const std::string& system, const std::string& name,
                   const QualifiedName& queue, bool json, bool interactive) {
  const PrintSharePages pages = PrintSharePagesOf(context.session, system);
  // A reading person gets an empty set of changes, since it types nothing.
  PrintSharePerson person(PrintSharePerson::Task::kRead, pages, name, {}, context.session.Presenter());
  if (interactive) person.HandOver();
  auto runSheet = [&] {
    return RunPrintShareSheet(context.session, system, kExistingShare, queue, person, context.err);
  };
  const int status = RunShareSheetCommand(context, system, name, true, person, runSheet,
                                          NotShownText(system, name));
  // The view is filled only once the page was read, so it is tested as well as the status before
  // it is dereferenced; without a view nothing is printed and the sheet's status is passed on.
  if (status != kExitOk || !person.view()) return status;
  if (json) {
    PrintPrintShareJson(*person.view(), context.out);
  } else {
    PrintPrintShareLines(*person.view(), context.out);
  }
  return kExitOk;
}

int AddPrintShare(CommandContext& context, const std::string& system, const std::string& name,
                  const PrintShareChanges& changes, bool interactive) {
  // A new share's page takes the output queue typed in, not one given.
  return Change(context, system, name, QualifiedName{}, changes, PrintSharePerson::Task::kAdd, interactive);
}

int ChangePrintShare(CommandContext& context, const std::string& system, const std::string& name,
                     const QualifiedName& queue, const PrintShareChanges& changes, bool interactive) {
  // The given queue is the one the share has now and opens its page; the changes' own queue is
  // typed only when adding.
  return Change(context, system, name, queue, changes, PrintSharePerson::Task::kChange, interactive);
}
