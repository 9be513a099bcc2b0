/*
 * Builds one share's property sheet and runs it with a person acting on it. The system's item
 * comes first, then the caller's pages, and a failure in either prints its reason and returns
 * false before the sheet runs.
 */
#include "console/ShareSheet.h"

#include <memory>

#include "client/console/ConsoleDataObject.h"
#include "console/ConsoleSession.h"
#include "console/SheetPerson.h"

namespace {

struct Released {
  void operator()(IUnknown* object) const { object->Release(); }
};

}  // namespace

bool RunShareSheet(ConsoleSession& session, const std::string& system, const char* pagesName,
                   const SharePagesMaker& makePages, SheetPerson& person, std::ostream& err) {
  const CString systemName = CString::FromUtf8(system);
  // The console's item for the system; each page holds a reference of its own on it.
  std::unique_ptr<IUnknown, Released> item(ConsoleDataObject::Create(systemName));
  if (!item) {
    err << "sendrel-admin: no memory for the console's item of system " << system << '\n';
    return false;
  }
  // Declared after the item, so the sheet is destroyed before the item's reference is released, on
  // the early return too.
  ConsoleSheet sheet(session);
  if (!makePages(sheet, item.get(), systemName)) {
    err << "sendrel-admin: the " << pagesName << " of system " << system << " could not be made\n";
    return false;
  }
  person.SheetEnded(sheet.Run(_T("Properties"), [&person](HWND window) { person.Act(window); }));
  return true;
}
