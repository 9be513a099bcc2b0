// The printer file browse dialog's listing: what it asks the host for with each preset and
// typed entry, the rows it shows, its three warnings, and what a failure part way keeps.
#include <gtest/gtest.h>

#include "platform/win32/MessageBox.h"
#include "tests/module/dialogs/PrinterFileDialogFixture.h"

namespace dialogtest {
namespace {

using win32::HeadlessDriver;
using PrinterFileListingTest = PrinterFileDialogFixture;

// How the library entry is filled: a preset chosen by index, text typed, or text put there
// whole (a preset's text is longer than a person may type).
struct LibraryInput {
  // -1 stands for no preset, since 0 is the index of the first one. A null text likewise means
  // that this way of filling the entry is not used.
  int preset = -1;
  const char16_t* typed = nullptr;
  const char16_t* placed = nullptr;
};

// Fills both entries before a listing. A leading equals sign in the file text means that the rest
// is placed whole instead of typed, so "=ALL PRINTER FILES" puts in ALL PRINTER FILES, 17
// characters, where typing would stop at ten. A null file leaves the entry as the dialog opened
// it.
void Enter(HWND d, const LibraryInput& library, const char16_t* file) {
  if (library.typed != nullptr) TypeLibrary(d, library.typed);
  if (library.placed != nullptr) SetWindowTextW(Item(d, IDC_PRINTER_FILE_LIBRARY), library.placed);
  if (library.preset >= 0) ChooseLibraryPreset(d, library.preset);
  if (file != nullptr && file[0] == u'=') {
    SetWindowTextW(Item(d, IDC_PRINTER_FILE_NAME), file + 1);
  } else if (file != nullptr) {
    TypeFileName(d, file);
  }
}

// Compares the values that reach the host with what the entries show. A preset's text stands for a
// special value whatever its case, so "all LIBRARIES" is sent as *ALL. Other text goes out as
// typed: ALL in the file entry is a plain name, not the any-name preset, and finds nothing in
// QGPL.
TEST_F(PrinterFileListingTest, PresetsAndTypedEntriesAskTheHostForTheirValues) {
  const struct {
    const char* what;
    LibraryInput library;
    const char16_t* file;
    const char* librarySent;
    const char* nameSent;
    std::size_t rows;
    const char16_t* firstRow;
  } cases[] = {
      {"the library list preset", {0, nullptr}, nullptr, "*LIBL", "*ALL", 9,
       u"QSYS      /QPJOBLOG  "},
      {"the all libraries preset", {1, nullptr}, nullptr, "*ALL", "*ALL", 14,
       u"ACCOUNTING/BALANCEPF "},
      {"the current library preset", {2, nullptr}, nullptr, "*CURLIB", "*ALL", 3,
       u"SALESLIB  /DELIVERYPF"},
      {"a preset's text in another case", {-1, nullptr, u"all LIBRARIES"}, nullptr, "*ALL",
       "*ALL", 14, u"ACCOUNTING/BALANCEPF "},
      {"a typed library, passed as typed", {-1, u"PRTLIB"}, nullptr, "PRTLIB", "*ALL", 4,
       u"PRTLIB    /INVOICEPF "},
      {"a typed file name sets a name filter", {-1, u"PRTLIB"}, u"LABELPF", "PRTLIB", "LABELPF",
       1, u"PRTLIB    /LABELPF   "},
      {"a generic file name", {0, nullptr}, u"Q*", "*LIBL", "Q*", 3, u"QSYS      /QPJOBLOG  "},
      {"the any-name preset in another case", {-1, u"QGPL"}, u"=ALL PRINTER FILES", "QGPL",
       "*ALL", 2, u"QGPL      /NARROWPF  "},
      {"a file name typed over the any-name preset", {-1, u"QGPL"}, u"ALL", "QGPL", "ALL", 0,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CZLSBrwsPrintFileDlg dialog(_T("DEMO"));
    Rows rows;
    Then([&](HWND d) {
      Enter(d, c.library, c.file);
      ListPrinterFiles(d);
      // Rows are read before Cancel, while the table's window still exists.
      rows = RowsOf(dialog);
      HeadlessDriver::PressButton(d, IDCANCEL);
    });
    EXPECT_EQ(Run(dialog), IDCANCEL);
    simhost::JobLogEntry call = LastListCall("DEMO");
    EXPECT_EQ(call.Find("library"), c.librarySent);
    EXPECT_EQ(call.Find("name"), c.nameSent);
    EXPECT_EQ(call.Find("type"), "*PRTF");
    EXPECT_EQ(rows.size(), c.rows);
    // The emptiness check keeps front() from being called on no rows when the count above has
    // already failed.
    if (c.firstRow != nullptr && !rows.empty()) {
      EXPECT_EQ(rows.front(), c.firstRow);
    }
    // An empty listing shows one warning and a filled one shows none. Of these cases only the
    // last, with 0 rows, expects a box.
    EXPECT_EQ(presenter().MessageBoxes().size(), c.rows == 0 ? 1u : 0u);
    // The presenter serves all the cases of this test, so boxes left over would be counted in the
    // next one.
    presenter().Clear();
  }
}

// The warning depends on how the table came to be empty: the listing failed, a named file was not
// found, or nothing was found without a name given. The first two quote the library entry's text
// as shown, so a preset appears as Library list and not as *LIBL.
TEST_F(PrinterFileListingTest, TheThreeWarningsSayWhyTheTableStaysEmpty) {
  const struct {
    const char* what;
    const char16_t* system;
    LibraryInput library;
    const char16_t* file;
    const char16_t* warning;  // null: no box at all
  } cases[] = {
      {"a library the host does not know", u"DEMO", {-1, u"NOLIB"}, nullptr,
       u"The printer files of library NOLIB cannot be listed."},
      {"a library typed in lower case, which the host refuses", u"DEMO", {-1, u"prtlib"}, nullptr,
       u"The printer files of library prtlib cannot be listed."},
      {"a system that cannot be reached", u"NOSUCH", {0, nullptr}, nullptr,
       u"The printer files of library Library list cannot be listed."},
      {"a named file that is not there", u"DEMO", {-1, u"PRTLIB"}, u"NOSUCHPF",
       u"No printer file named NOSUCHPF was found in PRTLIB."},
      {"a named file with a preset library", u"DEMO", {0, nullptr}, u"NOSUCHPF",
       u"No printer file named NOSUCHPF was found in Library list."},
      {"a library without printer files", u"DEMO", {-1, u"QUSRSYS"}, nullptr,
       u"No printer files were found."},
      {"a system name no host can have: the list is not even made", u"NO HOST", {0, nullptr},
       nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    presenter().Clear();
    CZLSBrwsPrintFileDlg dialog(c.system);
    // This starting row makes the emptiness check fail if the step never ran and so never read the
    // table.
    Rows rows{u"not read"};
    HWND focus = nullptr;
    HWND table = nullptr;
    Then([&](HWND d) {
      table = Item(d, IDC_PRINTER_FILE_LIST);
      Enter(d, c.library, c.file);
      ListPrinterFiles(d);
      rows = RowsOf(dialog);
      focus = GetFocus();
      HeadlessDriver::PressButton(d, IDCANCEL);
    });
    EXPECT_EQ(Run(dialog), IDCANCEL);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(focus, table);  // the focus ends in the table, warning or not
    const auto& boxes = presenter().MessageBoxes();
    if (c.warning == nullptr) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.warning);
    EXPECT_EQ(boxes[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
  }
}

// Two listings in one dialog: PRTLIB gives four rows, then QGPL gives two. Rows that were added to
// the old ones would make six. The title is read before the first listing, while the system name
// is still in lower case.
TEST_F(PrinterFileListingTest, ListingAgainReplacesTheTableAndUpperCasesTheSystemName) {
  CZLSBrwsPrintFileDlg dialog(_T("demo"));
  Rows first, second;
  std::u16string title;
  Then([&](HWND d) {
    title = WindowText(d);
    TypeLibrary(d, u"PRTLIB");
    ListPrinterFiles(d);
    first = RowsOf(dialog);
    EXPECT_EQ(GetFocus(), dialog.fileView.GetSafeHwnd());
    TypeLibrary(d, u"QGPL");
    ListPrinterFiles(d);
    second = RowsOf(dialog);
    HeadlessDriver::PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(Run(dialog), IDCANCEL);
  EXPECT_EQ(title, u"Printer Files - demo");
  EXPECT_EQ(first.size(), 4u);
  EXPECT_EQ(second, (Rows{u"QGPL      /NARROWPF  ", u"QGPL      /WIDEPF    "}));
  EXPECT_EQ(dialog.systemName, CString(_T("DEMO")));
  // The entries keep what was typed.
  EXPECT_EQ(dialog.libraryEntry, CString(_T("QGPL")));
}

// With 600 files the listing needs more than one call, as the first brings 512 rows. The second
// call is made to fail, so the remaining 88 never arrive, and the rows already shown have to stay.
TEST_F(PrinterFileListingTest, AFailureWhileReadingKeepsTheRowsReadSoFarWithoutAMessage) {
  ASSERT_TRUE(host().Populate("DEMO", {.printerFiles = 600}).ok());
  int listCalls = 0;
  hosted_.log().tamper = [&](const transport::CallRequest& request, transport::CallReply& reply) {
    // The program is tested first, so calls of other programs are not counted. The first list call
    // passes untouched; the second and any later one is replaced by a rejection.
    if (request.program != "QSYS/QSROBJLS" || ++listCalls < 2) return;
    reply = transport::CallReply{};
    reply.status = transport::CallReply::Status::Rejected;
    reply.failureText = "simulated host database is locked";
  };
  CZLSBrwsPrintFileDlg dialog(_T("DEMO"));
  Rows rows;
  Then([&](HWND d) {
    TypeLibrary(d, u"GENPRTF");
    ListPrinterFiles(d);
    rows = RowsOf(dialog);
    HeadlessDriver::PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(Run(dialog), IDCANCEL);
  // The hook refers to the local listCalls, so it is removed before that variable goes out of
  // scope.
  hosted_.log().tamper = nullptr;
  // Exactly two calls also shows that the listing stops at the failure and does not try again.
  EXPECT_EQ(listCalls, 2);
  ASSERT_EQ(rows.size(), 512u);  // the first page
  EXPECT_EQ(rows.back(), u"GENPRTF   /PF00000512");
  EXPECT_TRUE(presenter().MessageBoxes().empty());
}

}  // namespace
}  // namespace dialogtest
