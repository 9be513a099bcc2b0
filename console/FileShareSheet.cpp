/*
 * Makes the module's file share pages through its exported entry points and runs them in a sheet
 * with the person. The host's release decides whether the second page is added.
 */
#include "console/FileShareSheet.h"

#include "console/ConsoleSession.h"
#include "console/HostRelease.h"
#include "console/ModuleEntryPoints.h"
#include "module/pages/CWinNetHoodFileProp.h"
#include "module/pages/CZLSFileTextConversion.h"

FileSharePages FileSharePagesOf(ConsoleSession& session, const std::string& system) {
  const std::string release = HostReleaseOf(session, system);
  // Text comparison gives the right order as long as releases have six digits with leading zeros:
  // "040500" has the conversion page but not the CCSID list.
  return FileSharePages{release >= "040400", release >= "050100"};
}

bool RunFileShareSheet(ConsoleSession& session, const std::string& system, PageMode mode,
                       const FileSharePages& pages, FileSharePerson& person, std::ostream& err) {
  auto sharePage = session.Export(entrypoints::kCWinNetHoodFileProp);
  auto conversionPage = session.Export(entrypoints::kCZLSFileTextConversion);
  if (sharePage == nullptr || conversionPage == nullptr) return false;
  auto makePages = [&](ConsoleSheet& sheet, IUnknown* item, const CString& systemName) {
    const bool made = AddModulePage<CWinNetHoodFileProp>(sheet, [&](CWinNetHoodFileProp* page) {
      sharePage(page, item, systemName, CString(), mode, CString());
    });
    // The share page goes in first, since the person finds the conversion page by its place.
    if (!made || !pages.textConversionPage) return made;
    return AddModulePage<CZLSFileTextConversion>(sheet, [&](CZLSFileTextConversion* page) {
      conversionPage(page, item, systemName, CString(), static_cast<int>(mode));
    });
  };
  return RunShareSheet(session, system, "file share pages", makePages, person, err);
}
