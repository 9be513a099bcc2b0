// The property sheet of one share as the console shows it: the console's item for the system,
// the module's pages made through their exported constructors in one page mode, and a person
// acting on them. The file share and print share sheets differ only in the pages they make.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "console/ConsoleSheet.h"
#include "console/ModuleObjectStorage.h"
#include "platform/afx/CString.h"
#include "platform/win32/Unknwn.h"
#include "platform/win32/WinTypes.h"

class ConsoleSession;
class SheetPerson;

// The page modes of the module's share pages.
enum PageMode : UINT { kNewShare = 1, kExistingShare = 2 };

// Adds the sheet's pages for the system's item; false when one of them could not be made.
using SharePagesMaker =
    std::function<bool(ConsoleSheet& sheet, IUnknown* item, const CString& systemName)>;

// Runs the sheet of the pages with the person. False when the pages could not be made (the
// reason, naming `pagesName`, went to err); true once the sheet ran, whatever the person
// achieved: ask the person.
bool RunShareSheet(ConsoleSession& session, const std::string& system, const char* pagesName,
                   const SharePagesMaker& makePages, SheetPerson& person, std::ostream& err);

// Builds one of the module's pages in storage of its class with `construct` (the exported
// constructor's call) and adds it to the sheet.
template <typename Page, typename Construct>
bool AddModulePage(ConsoleSheet& sheet, Construct construct) {
  ModuleObjectStorage<Page> storage;
  construct(storage.get());
  return sheet.Add(storage.Constructed());
}
