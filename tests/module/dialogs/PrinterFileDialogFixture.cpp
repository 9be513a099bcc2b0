/*
 * Puts the module into the state its dialogs expect and plays a person's steps in the printer file
 * dialog. SetUp loads the resource library, then makes the application object and that library
 * current in the module's state. Run shows the dialog modally under that state, while queued steps
 * call the helpers here. TearDown restores what SetUp saved before it frees the library.
 */
#include "tests/module/dialogs/PrinterFileDialogFixture.h"

#include <string>

#include "module/frame/CSendrelSharedApp.h"
#include "module/frame/ModuleObjects.h"
#include "platform/afx/ModuleState.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Window.h"

namespace dialogtest {

using win32::HeadlessDriver;

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

std::u16string WindowText(HWND window) {
  WCHAR text[256] = {};
  GetWindowTextW(window, text, 256);
  return std::u16string(text);
}

// A failed expectation is recorded but does not end the step, so the step can still press Cancel
// and let Run return.
void TypeLibrary(HWND dialog, const char16_t* text) {
  EXPECT_TRUE(HeadlessDriver::ReplaceText(Item(dialog, IDC_PRINTER_FILE_LIBRARY), text));
}

void TypeFileName(HWND dialog, const char16_t* text) {
  EXPECT_TRUE(HeadlessDriver::ReplaceText(Item(dialog, IDC_PRINTER_FILE_NAME), text));
}

void ChooseLibraryPreset(HWND dialog, int index) {
  EXPECT_TRUE(HeadlessDriver::ChooseComboEntry(Item(dialog, IDC_PRINTER_FILE_LIBRARY), index));
}

void ListPrinterFiles(HWND dialog) {
  EXPECT_TRUE(HeadlessDriver::PressButton(dialog, IDC_PRINTER_FILE_FILL));
}

void SelectRow(HWND dialog, int row) {
  EXPECT_TRUE(HeadlessDriver::SelectListRow(Item(dialog, IDC_PRINTER_FILE_LIST), row));
}

Rows RowsOf(const CZLSBrwsPrintFileDlg& dialog) {
  Rows rows;
  for (int row = 0; row < dialog.fileView.GetItemCount(); ++row) {
    rows.emplace_back(static_cast<LPCWSTR>(dialog.fileView.GetItemText(row, 0)));
  }
  return rows;
}

void PrinterFileDialogFixture::SetUp() {
  resources_ = LoadLibraryW(
      win32::Utf8ToUtf16(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + "HKRUMNSS.DLL").c_str());
  ASSERT_NE(resources_, nullptr);
  AFX_MODULE_STATE* module = AfxGetStaticModuleState();
  savedApp_ = module->m_pCurrentWinApp;
  module->m_pCurrentWinApp = &TheSendrelApp();
  TheSendrelApp().m_pszHelpFilePath = helpFile_.c_str();
  // The module's state has to be current first, because the resource handle is read from and
  // stored in the current state.
  AFX_MANAGE_STATE(module);
  savedResources_ = AfxGetResourceHandle();
  AfxSetResourceHandle(resources_);
}

void PrinterFileDialogFixture::TearDown() {
  AFX_MODULE_STATE* module = AfxGetStaticModuleState();
  // The pointer leads into helpFile_, which dies with the fixture, while the application object
  // lives on.
  TheSendrelApp().m_pszHelpFilePath = nullptr;
  {
    AFX_MANAGE_STATE(module);
    AfxSetResourceHandle(savedResources_);
  }
  module->m_pCurrentWinApp = savedApp_;
  if (resources_ != nullptr) FreeLibrary(resources_);
}

INT_PTR PrinterFileDialogFixture::Run(CZLSBrwsPrintFileDlg& dialog) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return dialog.DoModal();
}

simhost::JobLogEntry PrinterFileDialogFixture::LastListCall(const std::string& system) {
  std::vector<simhost::JobLogEntry> entries;
  EXPECT_TRUE(host().ReadJobLog(system, &entries).ok());
  // The log is walked from its end, so the first match is the latest call.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->program == "QSYS/QSROBJLS") return *entry;
  }
  return {};
}

}  // namespace dialogtest
