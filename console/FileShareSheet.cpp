#include "console/FileShareSheet.h"

#include <memory>

#include "client/console/ConsoleDataObject.h"
#include "console/ConsoleSession.h"
#include "console/ConsoleSheet.h"
#include "console/HostRelease.h"
#include "console/ModuleEntryPoints.h"
#include "console/ModuleObjectStorage.h"
#include "module/pages/CWinNetHoodFileProp.h"
#include "module/pages/CZLSFileTextConversion.h"

namespace {

struct Released {
  void operator()(IUnknown* object) const { object->Release(); }
};

}  // namespace

FileSharePages FileSharePagesOf(ConsoleSession& session, const std::string& system) {
  const std::string release = HostReleaseOf(session, system);
  return FileSharePages{release >= "040400", release >= "050100"};
}

bool RunFileShareSheet(ConsoleSession& session, const std::string& system, PageMode mode,
                       const FileSharePages& pages, FileSharePerson& person, std::ostream& err) {
  auto sharePage = session.Export(entrypoints::kCWinNetHoodFileProp);
  auto conversionPage = session.Export(entrypoints::kCZLSFileTextConversion);
  if (sharePage == nullptr || conversionPage == nullptr) return false;
  const CString systemName = CString::FromUtf8(system);
  // The console's item for the system; each page holds a reference of its own on it.
  std::unique_ptr<IUnknown, Released> item(ConsoleDataObject::Create(systemName));
  if (!item) {
    err << "sendrel-admin: no memory for the console's item of system " << system << '\n';
    return false;
  }
  ConsoleSheet sheet(session);
  ModuleObjectStorage<CWinNetHoodFileProp> shareStorage;
  sharePage(shareStorage.get(), item.get(), systemName, CString(), mode, CString());
  bool made = sheet.Add(shareStorage.Constructed());
  if (made && pages.textConversionPage) {
    ModuleObjectStorage<CZLSFileTextConversion> conversionStorage;
    conversionPage(conversionStorage.get(), item.get(), systemName, CString(), static_cast<int>(mode));
    made = sheet.Add(conversionStorage.Constructed());
  }
  if (!made) {
    err << "sendrel-admin: the file share pages of system " << system << " could not be made\n";
    return false;
  }
  sheet.Run(_T("Properties"), [&person](HWND window) { person.Act(window); });
  return true;
}
