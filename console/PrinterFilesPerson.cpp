/*
 * Lists printer files by borrowing the browse dialog of a print share page. Read opens the dialog,
 * types the filters, keeps the rows and cancels it; Prepare opens and lists it in the same way but
 * leaves the choice to the person, then takes the result from the page's fields. Both note inside
 * the dialog's callback that it opened, because a click that was taken does not prove that a
 * dialog came up.
 */
#include "console/PrinterFilesPerson.h"

#include <utility>

#include "console/PageControls.h"
#include "console/PrinterFileBrowse.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "resources/common/ResourceIds.h"

PrinterFilesPerson::PrinterFilesPerson(PrinterFileFilters filters,
                                       win32::TerminalPresenter& presenter)
    : SheetPerson(true, presenter), filters_(std::move(filters)) {}

void PrinterFilesPerson::Read(HWND sheet) {
  HWND page = win32::HeadlessSheetDriver::CurrentPage(sheet);
  bool opened = false;
  const bool pressed = InDialog(
      [page] { return pagecontrols::Click(page, IDC_PRINT_SHARE_FILE_BROWSE); },
      [&](HWND dialog) {
        opened = true;
        ListIn(dialog);
      });
  Step(pressed && opened, "the print share page did not open its printer file browse dialog");
}

bool PrinterFilesPerson::Prepare(HWND sheet) {
  HWND page = win32::HeadlessSheetDriver::CurrentPage(sheet);
  bool opened = false;
  // The filters are typed and listed; the person then chooses a row (OK) or cancels.
  const bool pressed = InDialog(
      [page] { return pagecontrols::Click(page, IDC_PRINT_SHARE_FILE_BROWSE); },
      [&](HWND dialog) {
        opened = true;
        PrinterFileBrowse browse(dialog);
        // The list button is pressed only when the filters fitted; the dialog is not cancelled
        // here, so it stays for the person.
        if (Typed(browse)) browse.List();
      });
  if (Step(pressed && opened, "the print share page did not open its printer file browse dialog")) {
    // The fields are read after InDialog has returned, when a choice made in the dialog shows on
    // the page.
    const QualifiedName picked =
        QualifiedNameWithoutBlanks(pagecontrols::Text(page, IDC_PRINT_SHARE_FILE_LIBRARY),
                                   pagecontrols::Text(page, IDC_PRINT_SHARE_FILE_NAME));
    // An empty name field counts as no choice, and Accepted then answers false.
    if (!picked.name.empty()) chosen_ = picked;
  }
  // Nothing is sent: the new share's page only lent its dialog.
  return false;
}

// A filter that was not given is skipped and counts as fitting, which leaves the dialog's preset
// in place. The library is typed first, and if it does not fit, the file name is not tried.
bool PrinterFilesPerson::Typed(PrinterFileBrowse& browse) {
  return (!filters_.library ||
          Step(browse.TypeLibrary(*filters_.library),
               "the library '" + *filters_.library + "' does not fit the dialog's library field")) &&
         (!filters_.file ||
          Step(browse.TypeFileName(*filters_.file),
               "the name '" + *filters_.file + "' does not fit the dialog's printer file field"));
}

void PrinterFilesPerson::ListIn(HWND dialog) {
  PrinterFileBrowse browse(dialog);
  // A warning the dialog shows (nothing listed) stops here.
  if (Typed(browse) && Step(browse.List(), "the dialog's list button did not take a click")) {
    // An empty list means that the dialog listed no rows; files_ stays absent when a filter or the
    // list button failed.
    files_ = browse.Rows();
  }
  // Runs after success and failure alike, so the dialog does not stay open.
  browse.Cancel();
}
