#include "console/FileShareCommands.h"

#include <ostream>

#include "console/ConsoleSession.h"
#include "console/FileShareChanges.h"
#include "console/FileShareReport.h"
#include "console/FileShareSheet.h"
#include "console/HostQuestion.h"
#include "console/ModuleEntryPoints.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/extras/TerminalText.h"

namespace {

// Puts the share into the module's current-share records, as the pages of an existing share
// need it; false (with the reason on err) when the module did not find it.
bool LookUp(CommandContext& context, const std::string& system, const std::string& name) {
  auto loadCurrentShare = context.session.Export(entrypoints::kLoadCurrentShare);
  if (loadCurrentShare == nullptr) return false;
  HostQuestion question;
  const int boxesBefore = context.session.BoxesShown();
  if (loadCurrentShare(CString::FromUtf8(system), CString::FromUtf8(name)) == 1) return true;
  const std::string what = "cannot look up share " + name + " of system " + system;
  // The module has shown the host's messages already; otherwise the host listed no such share.
  if (context.session.BoxesShown() != boxesBefore) {
    context.err << "sendrel-admin: " << win32::TerminalText(what) << '\n';
  } else if (question.Failure()) {
    question.Report(context.err, what);
  } else {
    context.err << "sendrel-admin: " << win32::TerminalText(what) << ": the host lists no such share\n";
  }
  return false;
}

// The text-conversion options need the text conversion page, which hosts below 040400 lack.
bool RefusedBelowTextConversion(CommandContext& context, const std::string& system,
                                const FileSharePages& pages, const FileShareChanges& changes) {
  if (pages.textConversionPage || !changes.TouchesTextConversion()) return false;
  context.err << "sendrel-admin: system " << win32::TerminalText(system)
              << " has no text-conversion settings for its shares (its release is below 040400); "
                 "leave out --text-conversion, --ccsid and the extension options\n";
  return true;
}

// The exit status of a person who filled in the sheet and pressed OK.
int Outcome(CommandContext& context, const FileSharePerson& person, const std::string& what) {
  if (!person.problem().empty()) {
    context.err << "sendrel-admin: " << win32::TerminalText(what) << ": "
                << win32::TerminalText(person.problem()) << '\n';
    return kExitFailed;
  }
  // A page's warning or the host's messages have been printed as they were shown.
  return person.boxShown() ? kExitFailed : kExitOk;
}

int Change(CommandContext& context, const std::string& system, const std::string& name,
           const FileShareChanges& changes, FileSharePerson::Task task) {
  const FileSharePages pages = FileSharePagesOf(context.session, system);
  if (RefusedBelowTextConversion(context, system, pages, changes)) return kExitFailed;
  const bool adding = task == FileSharePerson::Task::kAdd;
  if (!adding && !LookUp(context, system, name)) return kExitFailed;
  FileSharePerson person(task, pages, name, changes, context.session.Presenter());
  if (!RunFileShareSheet(context.session, system, adding ? kNewShare : kExistingShare, pages,
                         person, context.err)) {
    return kExitFailed;
  }
  return Outcome(context, person,
                 (adding ? "share " + name + " was not added to system "
                         : "share " + name + " of system ") +
                     system + (adding ? "" : " was not changed"));
}

}  // namespace

int ShowFileShare(CommandContext& context, const std::string& system, const std::string& name,
                  bool json) {
  if (!LookUp(context, system, name)) return kExitFailed;
  const FileSharePages pages = FileSharePagesOf(context.session, system);
  FileSharePerson person(FileSharePerson::Task::kRead, pages, name, {}, context.session.Presenter());
  if (!RunFileShareSheet(context.session, system, kExistingShare, pages, person, context.err)) {
    return kExitFailed;
  }
  if (!person.view()) return Outcome(context, person, "cannot show share " + name + " of system " + system);
  if (json) {
    PrintFileShareJson(*person.view(), context.out);
  } else {
    PrintFileShareLines(*person.view(), context.out);
  }
  return kExitOk;
}

int AddFileShare(CommandContext& context, const std::string& system, const std::string& name,
                 const FileShareChanges& changes) {
  return Change(context, system, name, changes, FileSharePerson::Task::kAdd);
}

int ChangeFileShare(CommandContext& context, const std::string& system, const std::string& name,
                    const FileShareChanges& changes) {
  return Change(context, system, name, changes, FileSharePerson::Task::kChange);
}
