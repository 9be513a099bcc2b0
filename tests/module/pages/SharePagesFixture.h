// What the tests of the share pages share: the real hkrunnss.dll loaded by file name over the
// simulated host, its exports bound by number as the console binds them, the share lookup,
// pages added to a modal sheet as the console adds them and the sheet driven only through the
// headless drivers, the controls of the page shown, and the texts of the module's resource
// library to compare warnings with. Each page's fixture adds the constructors of its pages.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "client/console/ConsoleDataObject.h"
#include "module/pages/CXShellPropertyPage.h"
#include "platform/afx/CString.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "simhost/store/ShareRecord.h"
#include "tests/support/HostedModule.h"

namespace sharepages {

using LoadCurrentShareFn = int (*)(LPCWSTR system, LPCWSTR share);

using Sheet = win32::HeadlessSheetDriver;
using Hands = win32::HeadlessDriver;

class SharePagesTest : public testing::Test {
 protected:
  SharePagesTest();
  ~SharePagesTest() override;

  // Host set-up; a refusal fails the test.
  void AddSystem(const std::string& name, const std::string& release);
  void AddShare(const std::string& system, const simhost::ShareRecord& share);
  // The stored share, or a default one (failing the test) when there is none.
  simhost::ShareRecord StoredShare(const std::string& system, const std::string& name);

  int Lookup(const char16_t* system, const char16_t* share);

  // An export of the module by number, as the given function type.
  template <typename Function>
  Function Export(WORD ordinal) const {
    return hosted_.Export<Function>(ordinal);
  }
  // A console data object for the system's item, released when the test ends.
  ConsoleDataObject* DataObject(const char16_t* system);
  // Adds a page the console made (allocated with the global operator new, built by its
  // exported constructor) to the next sheet; it deletes itself when the sheet releases it.
  void Add(CXShellPropertyPage* page);
  // Runs the sheet of the pages added; the sheet is gone when it returns.
  INT_PTR Run();
  // Queues what the person does the next time a sheet or dialog waits for input.
  void Then(std::function<void(HWND window)> action);

  // A control of the page shown, its text, and whether it is enabled, visible and checked.
  static HWND Control(HWND sheet, int id);
  static std::u16string Text(HWND sheet, int id);
  static bool Enabled(HWND sheet, int id);
  static bool Visible(HWND sheet, int id);
  static bool Checked(HWND sheet, int id);

  // Asks the page shown for help on one of its controls, as F1 does; the page's answer.
  static LRESULT AskHelp(HWND sheet, int id);
  // The help requests since `before` (a count of them): one more for the topic, with the
  // context command, or none when topic is 0.
  void ExpectHelpTopic(std::size_t before, int topic);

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
  testsupport::HostedModule hosted_;
  LoadCurrentShareFn lookup_ = nullptr;
  HMODULE strings_ = nullptr;
  std::vector<HPROPSHEETPAGE> pages_;
  std::vector<ConsoleDataObject*> dataObjects_;
};

}  // namespace sharepages
