// The printer file browse dialog as a person meets it: what it shows when it opens, how its
// buttons follow the selection, what OK and Cancel hand back, and its help.
#include <gtest/gtest.h>

#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/Messages.h"
#include "tests/module/dialogs/PrinterFileDialogFixture.h"

namespace dialogtest {
namespace {

using win32::HeadlessDriver;
using PrinterFileDialogTest = PrinterFileDialogFixture;

// CB_GETLBTEXT takes no buffer size, so each entry has to fit the 128 characters, its terminating
// null included. The index runs from 0 up to the count, so the result keeps the order of the
// drop-down list.
std::vector<std::u16string> ComboEntries(HWND combo) {
  std::vector<std::u16string> entries;
  const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    WCHAR text[128] = {};
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    entries.emplace_back(text);
  }
  return entries;
}

// The low style bits hold one button kind rather than separate flags. They are therefore masked
// and compared as a whole, for example with BS_DEFPUSHBUTTON.
UINT ButtonType(HWND button) {
  return static_cast<UINT>(GetWindowLongW(button, GWL_STYLE)) & BS_TYPEMASK;
}

TEST_F(PrinterFileDialogTest, OpensWithThePresetsSelectedAHalfWidthColumnAndOkDisabled) {
  CZLSBrwsPrintFileDlg dialog(_T("DEMO"));
  // The step is only queued here. It runs inside Run, while the dialog waits for input, so the
  // dialog and the locals it captures by reference are still alive then.
  Then([&](HWND d) {
    HWND library = Item(d, IDC_PRINTER_FILE_LIBRARY);
    HWND file = Item(d, IDC_PRINTER_FILE_NAME);
    EXPECT_EQ(ComboEntries(library),
              (std::vector<std::u16string>{u"Library list", u"All libraries", u"Current library"}));
    EXPECT_EQ(SendMessageW(library, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(ComboEntries(file), (std::vector<std::u16string>{u"All printer files"}));
    EXPECT_EQ(SendMessageW(file, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(WindowText(library), u"Library list");

    HWND list = Item(d, IDC_PRINTER_FILE_LIST);
    // With this style the chosen row stays marked after the focus has moved to a button.
    EXPECT_NE(static_cast<DWORD>(GetWindowLongW(list, GWL_STYLE)) & LVS_SHOWSELALWAYS, 0u);
    RECT client{};
    GetClientRect(list, &client);
    // Integer division: a client area 301 wide would call for a column of 150.
    EXPECT_EQ(dialog.fileView.GetColumnWidth(0), (client.right - client.left) / 2);
    EXPECT_EQ(dialog.fileView.GetItemCount(), 0);
    EXPECT_FALSE(IsWindowEnabled(Item(d, IDOK)));
    EXPECT_TRUE(IsWindowEnabled(Item(d, IDC_PRINTER_FILE_FILL)));

    // Typing stops at ten characters in both entries.
    TypeLibrary(d, u"ABCDEFGHIJKL");
    // The twelve characters of PRINTERFILE1 lose their last two, E and 1, which leaves PRINTERFIL.
    TypeFileName(d, u"PRINTERFILE1");
    EXPECT_EQ(WindowText(library), u"ABCDEFGHIJ");
    EXPECT_EQ(WindowText(file), u"PRINTERFIL");
    // Without this press the modal loop would have no answer to end with, and Run would not return
    // IDCANCEL.
    EXPECT_TRUE(HeadlessDriver::PressButton(d, IDCANCEL));
  });
  EXPECT_EQ(Run(dialog), IDCANCEL);
  EXPECT_TRUE(dialog.fileName.IsEmpty());
  EXPECT_TRUE(dialog.libraryName.IsEmpty());
  EXPECT_TRUE(dialog.selectedEntry.IsEmpty());
  // Neither opening the dialog nor typing in its entries calls the host; a listing has to be asked
  // for.
  EXPECT_EQ(hosted_.CallsOf("QSYS/QSROBJLS"), 0);
}

// The first character passes through unchanged, whichever case it has, so mYSYS becomes mysys and
// not Mysys. The single letter S covers a name with no rest to lower, and the dotted name shows
// that a letter after a dot gets no capital.
TEST_F(PrinterFileDialogTest, TheTitleKeepsTheFirstCharacterAndLowersTheRest) {
  const struct {
    const char16_t* system;
    const char16_t* title;
  } cases[] = {
      {u"MYSYS", u"Printer Files - Mysys"},
      {u"mYSYS", u"Printer Files - mysys"},
      {u"S", u"Printer Files - S"},
      {u"HOST.EXAMPLE.COM", u"Printer Files - Host.example.com"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.system));
    CZLSBrwsPrintFileDlg dialog(c.system);
    std::u16string title;
    // The title is copied while the window exists, since after Run there is no window left to ask.
    Then([&](HWND d) {
      title = WindowText(d);
      HeadlessDriver::PressButton(d, IDCANCEL);
    });
    EXPECT_EQ(Run(dialog), IDCANCEL);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(dialog.systemName, CString(c.system));  // only a listing upper-cases it
  }
}

// Takes three snapshots: after a listing, after a row is selected and after the selection is gone.
// Enabled state, button style, focus and default id are compared together, because the OK and list
// buttons have to swap all of these at once. If only the style moved, Enter could still press the
// other button.
TEST_F(PrinterFileDialogTest, TheButtonsFollowTheSelection) {
  CZLSBrwsPrintFileDlg dialog(_T("DEMO"));
  struct State {
    bool okEnabled, fillEnabled;
    UINT okType, fillType;
    HWND focus;
    LRESULT defaultId;
  };
  auto stateOf = [](HWND d) {
    // DM_GETDEFID answers with the id in the low word and a flag in the high word, so only the low
    // word can be compared with a control id.
    return State{IsWindowEnabled(Item(d, IDOK)) != FALSE,
                 IsWindowEnabled(Item(d, IDC_PRINTER_FILE_FILL)) != FALSE,
                 ButtonType(Item(d, IDOK)),
                 ButtonType(Item(d, IDC_PRINTER_FILE_FILL)),
                 GetFocus(),
                 LOWORD(SendMessageW(d, DM_GETDEFID, 0, 0))};
  };
  State listed{}, selected{}, deselected{};
  HWND ok = nullptr, fill = nullptr;
  // Each Then queues one step, and they run in order, one for each time the dialog waits for
  // input. Reading the state in the same step as SelectRow would come too early for the posted
  // style changes.
  Then([&](HWND d) {
    ok = Item(d, IDOK);
    fill = Item(d, IDC_PRINTER_FILE_FILL);
    TypeLibrary(d, u"PRTLIB");
    ListPrinterFiles(d);
    listed = stateOf(d);
    SelectRow(d, 2);
  });
  // The style changes are posted: they have arrived when the dialog waits again.
  Then([&](HWND d) {
    selected = stateOf(d);
    // A click below the rows takes the selection away.
    HWND table = Item(d, IDC_PRINTER_FILE_LIST);
    RECT client{};
    GetClientRect(table, &client);
    // PRTLIB lists only a few rows, so a point two pixels above the bottom edge of the table lies
    // on blank space.
    EXPECT_TRUE(HeadlessDriver::ClickAt(table, POINT{4, client.bottom - 2}));
  });
  Then([&](HWND d) {
    deselected = stateOf(d);
    HeadlessDriver::PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(Run(dialog), IDCANCEL);

  // For the first snapshot only the enabled states are checked: rows are listed, but none is
  // chosen yet.
  EXPECT_FALSE(listed.okEnabled);
  EXPECT_TRUE(listed.fillEnabled);

  EXPECT_TRUE(selected.okEnabled);
  EXPECT_FALSE(selected.fillEnabled);
  EXPECT_EQ(selected.okType, static_cast<UINT>(BS_DEFPUSHBUTTON));
  EXPECT_EQ(selected.fillType, static_cast<UINT>(BS_PUSHBUTTON));
  EXPECT_EQ(selected.focus, ok);
  EXPECT_EQ(selected.defaultId, IDOK);

  EXPECT_FALSE(deselected.okEnabled);
  EXPECT_TRUE(deselected.fillEnabled);
  EXPECT_EQ(deselected.okType, static_cast<UINT>(BS_PUSHBUTTON));
  EXPECT_EQ(deselected.fillType, static_cast<UINT>(BS_DEFPUSHBUTTON));
  EXPECT_EQ(deselected.focus, fill);
  EXPECT_EQ(deselected.defaultId, IDC_PRINTER_FILE_FILL);
}

// A row is the library padded to ten characters, a slash and the file padded to ten, 21 characters
// in all. PRTLIB gets four blanks and LABELPF three. ACCOUNTING and DELIVERYPF fill their ten
// characters, so the cases cover padding on both sides, on the right only and on the left only.
TEST_F(PrinterFileDialogTest, OkHandsBackTheChosenRowSplitAndWithoutTrailingBlanks) {
  const struct {
    const char16_t* library;
    const char16_t* file;
    const char16_t* row;
    const char16_t* libraryName;
    const char16_t* fileName;
  } cases[] = {
      {u"PRTLIB", u"LABELPF", u"PRTLIB    /LABELPF   ", u"PRTLIB", u"LABELPF"},
      {u"ACCOUNTING", u"LEDGERPF", u"ACCOUNTING/LEDGERPF  ", u"ACCOUNTING", u"LEDGERPF"},
      {u"SALESLIB", u"DELIVERYPF", u"SALESLIB  /DELIVERYPF", u"SALESLIB", u"DELIVERYPF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.row));
    CZLSBrwsPrintFileDlg dialog(_T("DEMO"));
    Then([&](HWND d) {
      TypeLibrary(d, c.library);
      TypeFileName(d, c.file);
      ListPrinterFiles(d);
      // The typed file name narrows the listing, so the wanted row is the first one.
      SelectRow(d, 0);
      EXPECT_TRUE(HeadlessDriver::PressButton(d, IDOK));
    });
    EXPECT_EQ(Run(dialog), IDOK);
    // The whole row keeps its blanks; only the two split names are trimmed.
    EXPECT_EQ(dialog.selectedEntry, CString(c.row));
    EXPECT_EQ(dialog.libraryName, CString(c.libraryName));
    EXPECT_EQ(dialog.fileName, CString(c.fileName));
  }
}

// OK without a chosen row (the command reaching the dialog by other means than the disabled
// button) has nothing to hand back and leaves the dialog open.
TEST_F(PrinterFileDialogTest, OkWithoutAChosenRowKeepsTheDialogOpen) {
  CZLSBrwsPrintFileDlg dialog(_T("DEMO"));
  bool stillOpen = false;
  Then([&](HWND d) {
    TypeLibrary(d, u"QGPL");
    ListPrinterFiles(d);
    // The command is sent straight to the dialog, past the button. SendMessageW returns after it
    // has been handled, so the next line already sees whether the dialog closed.
    SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    stillOpen = IsWindow(d) != FALSE && IsWindowVisible(d) != FALSE;
    HeadlessDriver::PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(Run(dialog), IDCANCEL);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(dialog.selectedEntry.IsEmpty());
  EXPECT_TRUE(dialog.fileName.IsEmpty());
}

// Three requests are expected in this order: the Help button gives the dialog's own topic, F1 in
// the table gives the table's id, and F1 in the library entry gives that entry's id. The menu
// request at the end must add nothing.
TEST_F(PrinterFileDialogTest, HelpOpensTheDialogsTopicAndAControlsOwnTopic) {
  CZLSBrwsPrintFileDlg dialog(_T("DEMO"));
  LRESULT menuAnswer = 0;
  std::size_t beforeMenu = 0;
  std::size_t afterMenu = 0;
  Then([&](HWND d) {
    EXPECT_TRUE(HeadlessDriver::PressButton(d, IDHELP));
    ListPrinterFiles(d);  // leaves the focus in the table
    EXPECT_TRUE(HeadlessDriver::PressKey(VK_F1));
    // The edit is a child window of the combo box, yet the topic asked for has to be the combo
    // box's id.
    TypeLibrary(d, u"Q");  // the focus in the combo box's edit
    EXPECT_TRUE(HeadlessDriver::PressKey(VK_F1));
    // The counts around the message single out its effect from the three earlier requests.
    beforeMenu = presenter().HelpRequests().size();
    HELPINFO menu{};
    menu.cbSize = sizeof(menu);
    menu.iContextType = HELPINFO_MENUITEM;
    menu.iCtrlId = 32800;
    menuAnswer = SendMessageW(d, WM_HELP, 0, reinterpret_cast<LPARAM>(&menu));
    afterMenu = presenter().HelpRequests().size();
    HeadlessDriver::PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(Run(dialog), IDCANCEL);
  const auto& requests = presenter().HelpRequests();
  // This check ends the test on a wrong count, because the lines below index the requests.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].data, 141215u);
  EXPECT_EQ(requests[0].command, HH_HELP_CONTEXT);
  EXPECT_EQ(requests[0].file, kHelpFile);
  EXPECT_EQ(requests[1].data, static_cast<ULONG_PTR>(IDC_PRINTER_FILE_LIST));
  EXPECT_EQ(requests[1].command, HH_HELP_CONTEXT);
  EXPECT_EQ(requests[2].data, static_cast<ULONG_PTR>(IDC_PRINTER_FILE_LIBRARY));
  EXPECT_EQ(afterMenu, beforeMenu);  // a menu's help request is ignored
  EXPECT_EQ(menuAnswer, TRUE);       // and still reported handled
}

}  // namespace
}  // namespace dialogtest
