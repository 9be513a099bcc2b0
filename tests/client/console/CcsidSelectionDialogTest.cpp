// The CCSID selection dialog as a page shows it: HKRUNMRI.DLL as the resource source, the
// simulated host listing the CCSIDs, a person choosing through the headless driver. The list
// and its preselection, confirming with OK and with a double-click, OK disabled without a
// selection, Cancel, help, and a system whose CCSIDs cannot be listed.
#include <gtest/gtest.h>

#include <string>

#include "client/console/ConsoleCcsidSelectionDialog.h"
#include "client/core/CoreResourceDirectory.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/PresenterScope.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Modules.h"
#include "simhost/HostCcsids.h"
#include "tests/client/support/SimulatedHostConnection.h"
#include "tests/support/ListViewText.h"

namespace {

using testsupport::ListCellText;
using testsupport::ListRowCount;
using win32::HeadlessDriver;

// Runs the dialog's modal loop for real and acts on it from within. A scripted test builds the
// dialog, queues a lambda with ScriptInput and only then calls DoModal, which hands the lambda the
// dialog's window; the result and the entry text are read after the loop has ended. The fixture
// makes HKRUNMRI.DLL the resource source around each test. Row checks go through SelectedRow and
// RowOf, which both count from the fixed entry 0 at row 0.
constexpr int kList = 4961;
constexpr const char16_t* kLabel = u"Server default";

// Starting at -1 makes the search include row 0. The answer is -1 when no row is selected, which
// the tests compare against directly.
int SelectedRow(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// The row of a CCSID: entry 0 first, then the host's table in order.
int RowOf(int ccsid) {
  // Entry 0 is the dialog's own row ahead of the host's table, so the table is not searched for
  // it.
  if (ccsid == 0) return 0;
  const auto table = simhost::HostCcsids();
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The fixed first row shifts the table by one: the CCSID at index 4 stands in row 5.
    if (table[i].ccsid == ccsid) return static_cast<int>(i) + 1;
  }
  // A function that returns a value cannot use a fatal assertion, so the failure is recorded and
  // the caller goes on with -1. The record matters because SelectedRow also gives -1 for no
  // selection, and two such values would compare equal.
  ADD_FAILURE() << "CCSID " << ccsid << " is not in the host's table";
  return -1;
}

// The host connection and the presenter are members, so they exist before SetUp and outlast
// TearDown; the resource library is loaded and freed while both are in place.
class CcsidSelectionDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    WCHAR directory[256] = {};
    DWORD length = 0;
    ASSERT_EQ(CoreGetResourceDirectory(0, directory, 256, &length, 0), 0);
    // The file name is appended without a separator, so the directory has to come back with its
    // trailing one.
    const std::u16string path = std::u16string(directory, length) + u"HKRUNMRI.DLL";
    mri_ = LoadLibraryW(path.c_str());
    ASSERT_NE(mri_, nullptr) << win32::Utf16ToUtf8(path);
    // Kept for TearDown, and for the test that runs the dialog without the library's resources.
    previous_ = AfxGetResourceHandle();
    AfxSetResourceHandle(mri_);
  }
  void TearDown() override {
    // The old handle goes back before the library is freed, so the resource handle does not name
    // an unloaded module. TearDown also runs after a fatal failure in SetUp, hence the null check
    // on the library.
    AfxSetResourceHandle(previous_);
    if (mri_ != nullptr) FreeLibrary(mri_);
  }

  win32::HeadlessPresenter& presenter() { return presenter_.presenter(); }

  testsupport::SimulatedHostConnection connection_;
  win32::PresenterScope<win32::HeadlessPresenter> presenter_;
  HMODULE mri_ = nullptr;
  HINSTANCE previous_ = nullptr;
};

TEST_F(CcsidSelectionDialogTest, ListsEntryZeroThenEveryCcsidWithThePreselectedOneSelected) {
  ConsoleCcsidSelectionDialog dialog(u"DEMO", 850, 0, 0, kLabel, 0);
  presenter().ScriptInput([&](HWND window) {
    HWND list = GetDlgItem(window, kList);
    const auto table = simhost::HostCcsids();
    // A failed ASSERT_EQ leaves the lambda only, not the test body. It stops the cell checks below
    // from reading rows that are not there.
    ASSERT_EQ(ListRowCount(list), static_cast<int>(table.size()) + 1);
    EXPECT_EQ(ListCellText(list, 0, 0), u"0");
    EXPECT_EQ(ListCellText(list, 0, 1), kLabel);
    for (std::size_t i = 0; i < table.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      EXPECT_EQ(ListCellText(list, row, 0), win32::Utf8ToUtf16(std::to_string(table[i].ccsid)));
      EXPECT_EQ(ListCellText(list, row, 1), win32::Utf8ToUtf16(std::string(table[i].description)));
    }
    EXPECT_EQ(SelectedRow(list), RowOf(850));
    EXPECT_EQ(GetFocus(), list);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, IDOK)));
    // Pressing OK inside the script is what ends the loop, so it comes after the checks that need
    // the window.
    EXPECT_TRUE(HeadlessDriver::PressButton(window, IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Read after the window has closed, so the text must have been kept by the dialog object. It
  // joins the number and the description with " - ".
  EXPECT_EQ(dialog.GetSelectedEntryText(), u"850 - PC Latin-1 multilingual");
}

// Each way of choosing gives the row's entry: OK after a click on another row, a double-click
// on a row, Enter on the preselected row.
TEST_F(CcsidSelectionDialogTest, TheRowChosenIsTheEntryGiven) {
  struct Case {
    const char* how;
    int preselected;
    int clicked;  // the CCSID whose row the person acts on
    bool doubleClick;
    const char16_t* entry;
  };
  // In the cases with a click, the row acted on differs from the preselected one, so a dialog that
  // merely echoed its preselection would fail. The last case uses -1 for no click and expects the
  // preselection itself.
  const Case cases[] = {
      {"click and OK", 37, 500, false, u"500 - EBCDIC International Latin-1"},
      {"double-click", 37, 1252, true, u"1252 - Windows Latin-1"},
      {"double-click on entry 0", 37, 0, true, u"0 - Server default"},
      {"double-click on the last row", 0, 13488, true, u"13488 - Unicode UTF-16 (Unicode 2.0)"},
      {"Enter on the preselection", 1208, -1, false, u"1208 - Unicode UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ConsoleCcsidSelectionDialog dialog(u"DEMO", c.preselected, 0, 0, kLabel, 0);
    presenter().ScriptInput([&](HWND window) {
      HWND list = GetDlgItem(window, kList);
      if (c.clicked < 0) {
        HeadlessDriver::PressKey(VK_RETURN);
      } else if (c.doubleClick) {
        // No OK follows here: the double-click alone has to end the dialog, and DoModal still has
        // to return IDOK.
        EXPECT_TRUE(HeadlessDriver::DoubleClickListRow(list, RowOf(c.clicked)));
      } else {
        EXPECT_TRUE(HeadlessDriver::SelectListRow(list, RowOf(c.clicked)));
        EXPECT_TRUE(HeadlessDriver::PressButton(window, IDOK));
      }
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelectedEntryText(), c.entry);
  }
}

TEST_F(CcsidSelectionDialogTest, OkIsDisabledWhileNoRowIsSelected) {
  ConsoleCcsidSelectionDialog dialog(u"DEMO", 4711, 0, 0, kLabel, 0);  // a CCSID nobody lists
  presenter().ScriptInput([&](HWND window) {
    HWND list = GetDlgItem(window, kList);
    HWND ok = GetDlgItem(window, IDOK);
    // A preselected CCSID without a row selects nothing, rather than falling back to entry 0.
    EXPECT_EQ(SelectedRow(list), -1);
    EXPECT_FALSE(IsWindowEnabled(ok));
    EXPECT_FALSE(HeadlessDriver::PressButton(window, IDOK));
    // Enter would normally press the default button, so it must not get past the disabled OK
    // either.
    HeadlessDriver::PressKey(VK_RETURN);
    EXPECT_TRUE(IsWindow(window));  // nothing to confirm

    EXPECT_TRUE(HeadlessDriver::SelectListRow(list, RowOf(37)));
    EXPECT_TRUE(IsWindowEnabled(ok));
    // The selection taken away again turns OK off again.
    LVITEMW none{};
    // The state stays zero while the mask names the selected bit, so the message clears that bit
    // and leaves the other states alone. Index -1 applies it to every row.
    none.stateMask = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    EXPECT_EQ(SelectedRow(list), -1);
    EXPECT_FALSE(IsWindowEnabled(ok));
    EXPECT_TRUE(HeadlessDriver::PressButton(window, IDCANCEL));
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.GetSelectedEntryText(), u"");
}

TEST_F(CcsidSelectionDialogTest, CancelGivesNoEntryWhateverWasSelected) {
  ConsoleCcsidSelectionDialog dialog(u"DEMO", 37, 0, 0, kLabel, 0);
  presenter().ScriptInput([&](HWND window) {
    // Moves the selection away from the preselected 37 first, so that neither the old nor the new
    // row may show up as the entry after Escape.
    EXPECT_TRUE(HeadlessDriver::SelectListRow(GetDlgItem(window, kList), RowOf(285)));
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.GetSelectedEntryText(), u"");
}

TEST_F(CcsidSelectionDialogTest, HelpShowsTheDialogsConsoleTopic) {
  ConsoleCcsidSelectionDialog dialog(u"DEMO", 37, 0, 0, kLabel, 0);
  presenter().ScriptInput([&](HWND window) {
    EXPECT_TRUE(HeadlessDriver::PressButton(window, IDHELP));
    EXPECT_TRUE(IsWindow(window));
    // Help leaves the dialog open, so the script has to close it for DoModal to return.
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(presenter().HelpRequests().size(), 1u);
  // 131072 is 0x20000, the base MFC adds to a dialog's resource number for its help context; the
  // topic expected is 136032.
  EXPECT_EQ(presenter().HelpRequests()[0].data, 131072u + 4960u);
}

TEST_F(CcsidSelectionDialogTest, ASystemWhoseCcsidsCannotBeListedIsNamedInABoxAndCancels) {
  // No input is scripted because the dialog window never opens; DoModal reports the failure in a
  // box and returns as if the user had cancelled.
  ConsoleCcsidSelectionDialog dialog(u"NOSUCH", 37, 0, 0, kLabel, 0);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(presenter().MessageBoxes().size(), 1u);
  const win32::MessageBoxRecord& box = presenter().MessageBoxes()[0];
  EXPECT_NE(box.text.find(u"The CCSIDs of the system NOSUCH cannot be listed."), std::u16string::npos);
  EXPECT_NE(box.text.find(u"NOSUCH is not reachable"), std::u16string::npos) << win32::Utf16ToUtf8(box.text);
  // The style also carries the button bits, so only the icon part is compared.
  EXPECT_EQ(box.style & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(presenter().ModalLoops().size(), 1u);  // the box, and no dialog
  EXPECT_EQ(dialog.GetSelectedEntryText(), u"");
}

TEST_F(CcsidSelectionDialogTest, AResourceSourceWithoutTheTemplateShowsNothing) {
  // Undoes the fixture's switch before the dialog looks for its template. TearDown sets the same
  // handle again, which changes nothing.
  AfxSetResourceHandle(previous_);
  ConsoleCcsidSelectionDialog dialog(u"DEMO", 37, 0, 0, kLabel, 0);
  // -1 means that the dialog could not be created, as distinct from the IDCANCEL of a system that
  // cannot be listed.
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_TRUE(presenter().ModalLoops().empty());
}

}  // namespace
