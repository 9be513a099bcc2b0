/*
 * Carries out the show, add and change commands of a file share along one path: learn the page
 * layout from the host's release, make a FileSharePerson for the task, and let
 * RunShareSheetCommand run the sheet with it. Adding and changing meet in Change, which refuses
 * options the system has no page for before a sheet opens. Showing passes empty changes and prints
 * the view the person read.
 */
#include "console/FileShareCommands.h"

#include <ostream>

#include "console/ConsoleSession.h"
#include "console/FileShareChanges.h"
#include "console/FileShareReport.h"
#include "console/FileShareSheet.h"
#include "console/ShareSheetCommand.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/extras/TerminalText.h"

namespace {

// The text-conversion options need the text conversion page, which hosts below 040400 lack.
bool RefusedBelowTextConversion(CommandContext& context, const std::string& system,
                                const FileSharePages& pages, const FileShareChanges& changes) {
  // Only the two together are refused: a system without the page still takes changes to the
  // description, permission or user limit.
  if (pages.textConversionPage || !changes.TouchesTextConversion()) return false;
  context.err << "sendrel-admin: system " << win32::TerminalText(system)
              << " has no text-conversion settings for its shares (its release is below 040400); "
                 "leave out --text-conversion, --ccsid and the extension options\n";
  return true;
}

// The task decides the mode the pages open in and the wording of a failure. The lambda borrows the
// person and the page layout by reference, so it may run only while this call lasts.
int Change(CommandContext& context, const std::string& system, const std::string& name,
           const FileShareChanges& changes, FileSharePerson::Task task, bool interactive) {
  const FileSharePages pages = FileSharePagesOf(context.session, system);
  if (RefusedBelowTextConversion(context, system, pages, changes)) return kExitFailed;
  const bool adding = task == FileSharePerson::Task::kAdd;
  FileSharePerson person(task, pages, name, changes, context.session.Presenter());
  if (interactive) person.HandOver();
  auto runSheet = [&] {
    return RunFileShareSheet(context.session, system, adding ? kNewShare : kExistingShare, pages,
                             person, context.err);
  };
  return RunShareSheetCommand(context, system, name, !adding, person, runSheet,
                              NotSavedText(system, name, adding));
}

}  // namespace

int ShowFileShare(CommandContext& context, const std::string& system, const std::string& name,
                  bool json, bool interactive) {
  const FileSharePages pages = FileSharePagesOf(context.session, system);
  FileSharePerson person(FileSharePerson::Task::kRead, pages, name, {}, context.session.Presenter());
  if (interactive) person.HandOver();
  auto runSheet = [&] {
    return RunFileShareSheet(context.session, system, kExistingShare, pages, person, context.err);
  };
  const int status = RunShareSheetCommand(context, system, name, true, person, runSheet,
                                          NotShownText(system, name));
  // Success alone is not enough to print: the view is set only when the person's Read ran through.
  // Without one the status goes back as it came and nothing is written to out.
  if (status != kExitOk || !person.view()) return status;
  if (json) {
    PrintFileShareJson(*person.view(), context.out);
  } else {
    PrintFileShareLines(*person.view(), context.out);
  }
  return kExitOk;
}

int AddFileShare(CommandContext& context, const std::string& system, const std::string& name,
                 const FileShareChanges& changes, bool interactive) {
  return Change(context, system, name, changes, FileSharePerson::Task::kAdd, interactive);
}

int ChangeFileShare(CommandContext& context, const std::string& system, const std::string& name,
                    const FileShareChanges& changes, bool interactive) {
  return Change(context, system, name, changes, FileSharePerson::Task::kChange, interactive);
}
