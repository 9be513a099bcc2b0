/*
 * Acts on the print share page for three tasks: Read takes a view of the page, while Fill types a
 * new share or changes an existing one. The layout given at construction decides which controls
 * are read; the changes decide which are touched. Each action passes its result and a message to
 * Step, and Fill stops at the first one that fails, so the fields before it may already be filled
 * in. The printer file is either typed or picked in a browse dialog worked through
 * PrinterFileBrowse.
 */
#include "console/PrintSharePerson.h"

#include <utility>

#include "console/PageControls.h"
#include "console/PrinterFileBrowse.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "resources/common/ResourceIds.h"

namespace {

using win32::HeadlessSheetDriver;
namespace controls = pagecontrols;

// The qualified name the page's pair of fields shows, without the blanks a pick pads with.
std::string FieldPair(HWND page, int libraryId, int nameId) {
  return QualifiedNameWithoutBlanks(controls::Text(page, libraryId), controls::Text(page, nameId))
      .Written();
}

}  // namespace

PrintShareView ReadPrintSharePage(HWND page, const PrintSharePages& pages) {
  PrintShareView view;
  view.shareName = controls::Text(page, IDC_PRINT_SHARE_NAME);
  view.description = controls::Text(page, IDC_PRINT_SHARE_DESCRIPTION);
  view.outputQueue = FieldPair(page, IDC_PRINT_SHARE_QUEUE_LIBRARY, IDC_PRINT_SHARE_QUEUE_NAME);
  view.printerText = controls::Text(page, IDC_PRINT_SHARE_PRINTER_TEXT);
  // The list counts from 0 and the print type from 1, so the first entry gives 1, the fourth gives
  // 4, and no choice (-1) gives 0.
  view.printType = controls::ChosenEntry(page, IDC_PRINT_SHARE_PRINT_TYPE) + 1;
  // Fields the release lacks stay absent in the view, which keeps them apart from a setting that
  // is there but empty.
  if (pages.printerFileControls) {
    view.printerFile = FieldPair(page, IDC_PRINT_SHARE_FILE_LIBRARY, IDC_PRINT_SHARE_FILE_NAME);
  }
  if (pages.optionBox) view.optionFlag = controls::Checked(page, IDC_PRINT_SHARE_OPTION);
  return view;
}

PrintSharePerson::PrintSharePerson(Task task, PrintSharePages pages, std::string shareName,
                                   PrintShareChanges changes, win32::TerminalPresenter& presenter)
    : SheetPerson(task == Task::kRead, presenter),
      task_(task),
      pages_(pages),
      shareName_(std::move(shareName)),
      changes_(std::move(changes)) {}

void PrintSharePerson::Read(HWND sheet) {
  PrintShareView view = ReadPrintSharePage(HeadlessSheetDriver::CurrentPage(sheet), pages_);
  // The view is kept only when Step answers true, so an empty view_ means that the page was not
  // read.
  if (Step(true, {})) view_ = std::move(view);
}

bool PrintSharePerson::Fill(HWND sheet) {
  HWND page = HeadlessSheetDriver::CurrentPage(sheet);
  // Only an add types the share name and output queue; a change leaves both fields as the page
  // shows them.
  if (task_ == Task::kAdd && !TypeNewShare(page)) return false;
  if (!TypeText(page, IDC_PRINT_SHARE_DESCRIPTION, changes_.description, "description") ||
      !TypeText(page, IDC_PRINT_SHARE_PRINTER_TEXT, changes_.printerText, "printer text")) {
    return false;
  }
  if (changes_.printerFile && !TypePrinterFile(page, *changes_.printerFile)) return false;
  if (changes_.pickedPrinterFile && !PickPrinterFile(page, *changes_.pickedPrinterFile)) return false;
  // The reverse of the count in ReadPrintSharePage: print type 4 chooses entry 3.
  if (changes_.printType &&
      !Step(controls::Choose(page, IDC_PRINT_SHARE_PRINT_TYPE, *changes_.printType - 1),
            "the page offers no print type " + std::to_string(*changes_.printType))) {
    return false;
  }
  // Without a value for the option box this is true and the box is left alone.
  return !changes_.optionFlag || SetOption(page, *changes_.optionFlag);
}

bool PrintSharePerson::TypeNewShare(HWND page) {
  // Without a queue in the changes both queue fields are typed empty; judging that is left to the
  // page.
  const QualifiedName queue = changes_.queue.value_or(QualifiedName{});
  return Step(controls::Type(page, IDC_PRINT_SHARE_NAME, shareName_),
              "the share name '" + shareName_ + "' does not fit the page's share name field") &&
         Step(controls::Type(page, IDC_PRINT_SHARE_QUEUE_NAME, queue.name),
              "the output queue '" + queue.name + "' does not fit the page's output queue field") &&
         Step(controls::Type(page, IDC_PRINT_SHARE_QUEUE_LIBRARY, queue.library),
              "the library '" + queue.library + "' does not fit the page's output queue library field");
}

bool PrintSharePerson::TypeText(HWND page, int id, const std::optional<std::string>& text,
                                const char* field) {
  if (!text) return true;
  return Step(controls::Type(page, id, *text),
              std::string("the ") + field + " does not fit the page's " + field + " field");
}

bool PrintSharePerson::TypePrinterFile(HWND page, const QualifiedName& file) {
  return Step(controls::Type(page, IDC_PRINT_SHARE_FILE_NAME, file.name),
              "the printer file '" + file.name + "' does not fit the page's printer file field") &&
         Step(controls::Type(page, IDC_PRINT_SHARE_FILE_LIBRARY, file.library),
              "the library '" + file.library + "' does not fit the page's printer file library field");
}

bool PrintSharePerson::PickPrinterFile(HWND page, const QualifiedName& file) {
  // Set from inside the dialog and read after InDialog returns; it stays false when no dialog
  // opened, so that case fails too.
  bool chosen = false;
  auto choose = [&](HWND dialog) {
    PrinterFileBrowse browse(dialog);
    // The dialog lists what its filters name; a warning it shows (no such file) stops here.
    if (Step(browse.TypeLibrary(file.library) && browse.TypeFileName(file.name),
             "the printer file browse dialog did not take " + file.Written() + " as its filters") &&
        Step(browse.List(), "the printer file browse dialog did not list its printer files")) {
      // RowOf gives the number of rows when none matches: with 3 rows it answers 3, the test 3 < 3
      // fails, and Choose is not called.
      const std::size_t row = browse.RowOf(file);
      chosen = row < browse.Rows().size() && browse.Choose(row);
    }
    // A dialog that was not closed by choosing a row is cancelled here, so that it does not stay
    // open over the sheet.
    if (!chosen) browse.Cancel();
  };
  const bool pressed =
      InDialog([page] { return controls::Click(page, IDC_PRINT_SHARE_FILE_BROWSE); }, choose);
  return Step(pressed && chosen,
              "the printer file browse dialog offers no printer file " + file.Written());
}

bool PrintSharePerson::SetOption(HWND page, bool on) {
  // A click toggles the box, so one that already has the wanted state must not be clicked.
  if (controls::Checked(page, IDC_PRINT_SHARE_OPTION) == on) return true;
  // The state is read again after the click, since a click that was taken need not have left the
  // box as wanted.
  return Step(controls::Click(page, IDC_PRINT_SHARE_OPTION) &&
                  controls::Checked(page, IDC_PRINT_SHARE_OPTION) == on,
              "the page's option check box did not take a click");
}
