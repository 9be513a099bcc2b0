// What the printer file browse dialog's tests share: the simulated host with its sample
// systems, a headless presenter and a console main window; the module's own class-library
// state as its start-up leaves it (its application object with a help file, HKRUMNSS.DLL as
// its resource source); the dialog run modally in that state as the print share page runs it;
// and the steps a person takes in it, through the headless driver.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "module/dialogs/CZLSBrwsPrintFileDlg.h"
#include "platform/afx/CWinApp.h"
#include "platform/extras/HeadlessDriver.h"
#include "resources/common/ResourceIds.h"
#include "simhost/store/JobLogEntry.h"
#include "tests/support/HostedModule.h"

namespace dialogtest {

using Rows = std::vector<std::u16string>;

// Steps inside the dialog.
void TypeLibrary(HWND dialog, const char16_t* text);
void TypeFileName(HWND dialog, const char16_t* text);
void ChooseLibraryPreset(HWND dialog, int index);
void ListPrinterFiles(HWND dialog);
void SelectRow(HWND dialog, int row);
HWND Item(HWND dialog, int id);
std::u16string WindowText(HWND window);
// The rows of the dialog's table.
Rows RowsOf(const CZLSBrwsPrintFileDlg& dialog);

class PrinterFileDialogFixture : public testing::Test {
 protected:
  static constexpr const char16_t* kHelpFile = u"C:\\Program Files\\Sendrel\\hkrunzls.chm";

  void SetUp() override;
  void TearDown() override;

  // Runs the dialog modally with the module's context current.
  INT_PTR Run(CZLSBrwsPrintFileDlg& dialog);
  // Queues what the person does the next time the dialog waits for input.
  void Then(std::function<void(HWND dialog)> action) {
    presenter().ScriptInput(std::move(action));
  }

  win32::HeadlessPresenter& presenter() { return hosted_.presenter(); }
  simhost::SimulatedHost& host() { return hosted_.host(); }
  // The system's latest call of the object list program, empty when there was none.
  simhost::JobLogEntry LastListCall(const std::string& system);

  testsupport::HostedModule hosted_{testsupport::HostedModule::Options{false, true}};

 private:
  HMODULE resources_ = nullptr;
  CWinApp* savedApp_ = nullptr;
  HINSTANCE savedResources_ = nullptr;
  std::u16string helpFile_ = kHelpFile;
};

}  // namespace dialogtest
