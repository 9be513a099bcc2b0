// What the tests of the share lookup, the file share page and the text conversion page share:
// the real hkrunnss.dll loaded by file name over the simulated host, its lookup and page
// constructors bound by number as the console binds them, pages allocated as the console
// allocates them and run in a modal sheet driven only through the headless drivers, and the
// texts of the module's resource library to compare warnings with.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/console/ConsoleDataObject.h"
#include "module/pages/CWinNetHoodFileProp.h"
#include "module/pages/CZLSFileTextConversion.h"
#include "platform/afx/CString.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "simhost/store/ShareRecord.h"
#include "tests/support/HostedModule.h"

namespace filepages {

using LoadCurrentShareFn = int (*)(LPCWSTR system, LPCWSTR share);
// Constructors take the object as their first argument.
using FilePropConstructor = void (*)(void* self, IUnknown* dataObject, CString system,
                                     CString extraText1, UINT pageMode, CString extraText2);
using TextConversionConstructor = void (*)(void* self, IUnknown* pageArg, CString system,
                                           CString extraText, int pageMode);

using Sheet = win32::HeadlessSheetDriver;
using Hands = win32::HeadlessDriver;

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

class FilePagesTest : public testing::Test {
 protected:
  FilePagesTest();
  ~FilePagesTest() override;

  // Host set-up; a refusal fails the test.
  void AddSystem(const std::string& name, const std::string& release);
  void AddShare(const std::string& system, const simhost::ShareRecord& share);
  // The stored share, or a default one (failing the test) when there is none.
  simhost::ShareRecord StoredShare(const std::string& system, const std::string& name);

  int Lookup(const char16_t* system, const char16_t* share);

  // Pages made as the console makes them: allocated with the global operator new, built by the
  // exported constructor; each deletes itself when the sheet releases it.
  CWinNetHoodFileProp* NewFilePage(const char16_t* system, UINT mode);
  CZLSFileTextConversion* NewConversionPage(const char16_t* system, int mode);
  // Both pages of a file share in the order the console adds them.
  void AddBothPages(const char16_t* system, UINT mode);
  void Add(CXShellPropertyPage* page);
  // Runs the sheet of the pages added; the sheet is gone when it returns.
  INT_PTR Run();
  // Queues what the person does the next time the sheet waits for input.
  void Then(std::function<void(HWND sheet)> action);

  // A control of the page shown, its text, and whether it is enabled and visible.
  static HWND Control(HWND sheet, int id);
  static std::u16string Text(HWND sheet, int id);
  static bool Enabled(HWND sheet, int id);
  static bool Visible(HWND sheet, int id);
  static bool Checked(HWND sheet, int id);
  // The rows of the extension list of the page shown.
  static std::vector<std::u16string> Rows(HWND sheet);

  // Texts of HKRUMNSS.DLL, with %1 filled in when given.
  CString String(UINT id) const;
  CString String(UINT id, LPCWSTR insert) const;
  // Every message box shown, oldest first.
  std::vector<std::u16string> Boxes();

  // Calls of the program since the start or the last ClearCalls.
  int Calls(const std::string& program) const { return hosted_.CallsOf(program); }
  void ClearCalls() { hosted_.ClearLog(); }
  simhost::SimulatedHost& host() { return hosted_.host(); }
  // The requests and replies as they crossed, and the hook that may change a reply.
  testsupport::RecordingTransport::Log& wire() { return hosted_.log(); }
  win32::HeadlessPresenter& presenter() { return hosted_.presenter(); }

 private:
  ConsoleDataObject* DataObject(const char16_t* system);

  testsupport::HostedModule hosted_;
  LoadCurrentShareFn lookup_ = nullptr;
  FilePropConstructor filePage_ = nullptr;
  TextConversionConstructor conversionPage_ = nullptr;
  HMODULE strings_ = nullptr;
  std::vector<HPROPSHEETPAGE> pages_;
  std::vector<ConsoleDataObject*> dataObjects_;
};

}  // namespace filepages
