// What the print share page's tests share beyond every share page's fixture
// (SharePagesFixture.h): the page's constructor bound by number as the console binds it, its
// controls and those of the output queue pick it opens, print shares as the host keeps them,
// and the host's job log.
#pragma once

#include <string>
#include <vector>

#include "module/pages/CWinNetHoodPrintProp.h"
#include "platform/afx/CString.h"
#include "simhost/store/JobLogEntry.h"
#include "simhost/store/ShareRecord.h"
#include "tests/module/pages/SharePagesFixture.h"

namespace printpage {

using sharepages::Hands;
using sharepages::Sheet;

// The constructor takes the object as its first argument.
using PrintPropConstructor = void (*)(void* self, IUnknown* dataObject, CString system,
                                      CString extraText, UINT pageMode, CString queueName,
                                      CString queueLibrary);

// Controls of the page and of the output queue pick.
enum PageControl : int {
  kQueueName = 10156,
  kQueueLibrary = 10158,
  kQueueBrowse = 10159,
  kPrinterText = 10161,
  kPrintType = 10163,
  kDescription = 10165,
  kFileBrowse = 10166,
  kFileLibrary = 10167,
  kFileLibraryLabel = 10168,
  kShareName = 10173,
  kInformation = 10176,
  kFileNameLabel = 10178,
  kFileName = 10179,
  kOption = 10218,
};
enum PickControl : int {
  kPickLibrary = 10301,
  kPickName = 10302,
  kPickFill = 10303,
  kPickList = 10304,
};

// A print share as the host keeps it.
simhost::ShareRecord PrintShare(const std::string& name, const std::string& queueLibrary,
                                const std::string& queue, int printType = 1);

class PrintPageTest : public sharepages::SharePagesTest {
 protected:
  PrintPageTest();

  // The system's job log lines of the program, oldest first.
  std::vector<simhost::JobLogEntry> JobLog(const std::string& system, const std::string& program);

  // Looks the share up (it must be found) and adds its page in mode 2.
  void OpenShare(const std::string& system, const simhost::ShareRecord& share);
  // A page made as the console makes it: allocated with the global operator new, built by the
  // exported constructor, added to the next sheet; it deletes itself when the sheet releases it.
  void AddPage(const char16_t* system, UINT mode, const char16_t* queueName = u"",
               const char16_t* queueLibrary = u"");

  static void Type(HWND sheet, int id, const char16_t* text);
  // The entries of the print type list and the one selected (-1: none).
  static std::vector<std::u16string> PrintTypes(HWND sheet);
  static int SelectedPrintType(HWND sheet);
  // The caption of a window.
  static std::u16string Caption(HWND window);

 private:
  PrintPropConstructor printPage_ = nullptr;
};

}  // namespace printpage
