/*
 * Builds the print share page through the module's exported entry point and runs it in a share
 * sheet with the given person, and derives from the host's release which controls that page has.
 */
#include "console/PrintShareSheet.h"

#include "console/ConsoleSession.h"
#include "console/HostRelease.h"
#include "console/ModuleEntryPoints.h"
#include "module/pages/CWinNetHoodPrintProp.h"

PrintSharePages PrintSharePagesOf(ConsoleSession& session, const std::string& system) {
  // Releases compare as text, which orders them rightly because they are six digits with leading
  // zeros: "040500" has the printer file controls but not the option box.
  const std::string release = HostReleaseOf(session, system);
  return PrintSharePages{release >= "040400", release >= "050100"};
}

bool RunPrintShareSheet(ConsoleSession& session, const std::string& system, PageMode mode,
                        const QualifiedName& queue, SheetPerson& person, std::ostream& err) {
  auto printPage = session.Export(entrypoints::kCWinNetHoodPrintProp);
  if (printPage == nullptr) return false;
  auto makePages = [&](ConsoleSheet& sheet, IUnknown* item, const CString& systemName) {
    return AddModulePage<CWinNetHoodPrintProp>(sheet, [&](CWinNetHoodPrintProp* page) {
      printPage(page, item, systemName, CString(), mode, CString::FromUtf8(queue.name),
                CString::FromUtf8(queue.library));
    });
  };
  return RunShareSheet(session, system, "print share page", makePages, person, err);
}
