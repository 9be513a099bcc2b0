// What the print share page's tests share: the real hkrunnss.dll loaded by file name over the
// simulated host, its lookup and the page's constructor bound by number as the console binds
// them, pages allocated as the console allocates them and run in a modal sheet driven only
// through the headless drivers, the dialogs the page opens driven the same way, the texts of
// the module's resource library to compare with, and the host's job log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/console/ConsoleDataObject.h"
#include "module/pages/CWinNetHoodPrintProp.h"
#include "platform/afx/CString.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "simhost/store/JobLogEntry.h"
#include "simhost/store/ShareRecord.h"
#include "tests/support/HostedModule.h"

namespace printpage {

using LoadCurrentShareFn = int (*)(LPCWSTR system, LPCWSTR share);
// The constructor takes the object as its first argument.
using PrintPropConstructor = void (*)(void* self, IUnknown* dataObject, CString system,
                                      CString extraText, UINT pageMode, CString queueName,
                                      CString queueLibrary);

using Sheet = win32::HeadlessSheetDriver;
using Hands = win32::HeadlessDriver;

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

class PrintPageTest : public testing::Test {
 protected:
  PrintPageTest();
  ~PrintPageTest() override;

  // Host set-up; a refusal fails the test.
  void AddSystem(const std::string& name, const std::string& release);
  void AddShare(const std::string& system, const simhost::ShareRecord& share);
  // The stored share, or a default one (failing the test) when there is none.
  simhost::ShareRecord StoredShare(const std::string& system, const std::string& name);
  // The system's job log lines of the program, oldest first.
  std::vector<simhost::JobLogEntry> JobLog(const std::string& system, const std::string& program);

  int Lookup(const char16_t* system, const char16_t* share);
  // Looks the share up (it must be found) and adds its page in mode 2.
  void OpenShare(const std::string& system, const simhost::ShareRecord& share);

  // A page made as the console makes it: allocated with the global operator new, built by the
  // exported constructor, added to the next sheet; it deletes itself when the sheet releases it.
  void AddPage(const char16_t* system, UINT mode, const char16_t* queueName = u"",
               const char16_t* queueLibrary = u"");
  // Runs the sheet of the pages added; the sheet is gone when it returns.
  INT_PTR Run();
  // Queues what the person does the next time a sheet or dialog waits for input.
  void Then(std::function<void(HWND window)> action);

  // A control of the page shown, its text, and its states.
  static HWND Control(HWND sheet, int id);
  static std::u16string Text(HWND sheet, int id);
  static bool Enabled(HWND sheet, int id);
  static bool Visible(HWND sheet, int id);
  static bool Checked(HWND sheet, int id);
  static void Type(HWND sheet, int id, const char16_t* text);
  // The entries of the print type list and the one selected (-1: none).
  static std::vector<std::u16string> PrintTypes(HWND sheet);
  static int SelectedPrintType(HWND sheet);
  // The caption of a window.
  static std::u16string Caption(HWND window);

  // Texts of HKRUMNSS.DLL, with %1 filled in when given.
  CString String(UINT id) const;
  CString String(UINT id, LPCWSTR insert) const;
  // Every message box shown, oldest first.
  std::vector<std::u16string> Boxes();

  // Calls of the program since the start or the last ClearCalls.
  int Calls(const std::string& program) const { return hosted_.CallsOf(program); }
  void ClearCalls() { hosted_.ClearLog(); }
  simhost::SimulatedHost& host() { return hosted_.host(); }
  win32::HeadlessPresenter& presenter() { return hosted_.presenter(); }

 private:
  testsupport::HostedModule hosted_;
  LoadCurrentShareFn lookup_ = nullptr;
  PrintPropConstructor printPage_ = nullptr;
  HMODULE strings_ = nullptr;
  std::vector<HPROPSHEETPAGE> pages_;
  std::vector<ConsoleDataObject*> dataObjects_;
};

}  // namespace printpage
