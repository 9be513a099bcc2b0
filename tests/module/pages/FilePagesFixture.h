// What the tests of the share lookup, the file share page and the text conversion page share
// beyond every share page's fixture (SharePagesFixture.h): the two pages' constructors bound by
// number as the console binds them, the pages' controls, and file shares as the host keeps them.
#pragma once

#include <string>
#include <vector>

#include "module/pages/CWinNetHoodFileProp.h"
#include "module/pages/CZLSFileTextConversion.h"
#include "platform/afx/CString.h"
#include "simhost/store/ShareRecord.h"
#include "tests/module/pages/SharePagesFixture.h"

namespace filepages {

using sharepages::Hands;
using sharepages::LoadCurrentShareFn;
using sharepages::Sheet;

// Constructors take the object as their first argument.
using FilePropConstructor = void (*)(void* self, IUnknown* dataObject, CString system,
                                     CString extraText1, UINT pageMode, CString extraText2);
using TextConversionConstructor = void (*)(void* self, IUnknown* pageArg, CString system,
                                           CString extraText, int pageMode);

// Controls of the two pages.
enum FileControl : int {
  kShareName = 10149,
  kPermission = 10150,
  kPath = 10151,
  kBrowse = 10152,
  kDescription = 10153,
  kNoMaximum = 10170,
  kAtMost = 10171,
  kMaxUsers = 10172,
  kInformation = 10175,
};
enum ConversionControl : int {
  kConversionOn = 10186,
  kCcsidText = 10188,
  kExtension = 10190,
  kAdd = 10191,
  kRemove = 10192,
  kExtensionList = 10193,
  kChooseCcsid = 10194,
  kCcsidEntry = 10196,
  kOption1 = 10202,
  kOption2 = 10203,
};

// A file share as the host keeps it, with text conversion.
simhost::ShareRecord FileShare(const std::string& name, const std::string& path,
                               const std::string& conversion = "0", int ccsid = 0,
                               std::vector<std::string> extensions = {});

class FilePagesTest : public sharepages::SharePagesTest {
 protected:
  FilePagesTest();

  // Pages made as the console makes them: allocated with the global operator new, built by the
  // exported constructor; each deletes itself when the sheet releases it.
  CWinNetHoodFileProp* NewFilePage(const char16_t* system, UINT mode);
  CZLSFileTextConversion* NewConversionPage(const char16_t* system, int mode);
  // Both pages of a file share in the order the console adds them.
  void AddBothPages(const char16_t* system, UINT mode);

  // The rows of the extension list of the page shown.
  static std::vector<std::u16string> Rows(HWND sheet);

 private:
  FilePropConstructor filePage_ = nullptr;
  TextConversionConstructor conversionPage_ = nullptr;
};

}  // namespace filepages
