/*
 * Works the controls of the file share page and the text conversion page as a user would, either
 * reading them into a FileShareView or entering a FileShareChanges. Read and Fill both expect the
 * file share page to be the current one and turn to the second page only when it is needed. While
 * filling, the outcome of an action goes to Step with the text for its failure, and a false answer
 * ends the filling there. Controls already filled in keep their new contents, and OK is not
 * pressed here.
 */
#include "console/FileSharePerson.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "console/PageControls.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"

namespace {

using win32::HeadlessSheetDriver;
namespace controls = pagecontrols;

// Pages count from 0, so this has to match the order in which RunFileShareSheet adds them.
constexpr int kTextConversionPage = 1;

// The number a text begins with, read as the text conversion page reads its CCSID: blanks
// first, an optional sign, then decimal digits up to the first other character; 0 without
// digits.
int LeadingNumber(const std::string& text) {
  // For example " -37 x" gives -37: the blank is skipped, the minus remembered, and the digits end
  // at the next blank.
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  long long value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) &&
         value < 1000000000LL) {
    value = value * 10 + (text[at++] - '0');
  }
  return static_cast<int>(negative ? -value : value);
}

// Passing both ends makes texts of different lengths unequal. The casts matter because tolower is
// undefined for negative char values, which bytes above 127 can be.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

FileShareView ReadFileSharePage(HWND page) {
  FileShareView view;
  view.shareName = controls::Text(page, IDC_FILE_SHARE_NAME);
  view.description = controls::Text(page, IDC_FILE_SHARE_DESCRIPTION);
  view.path = controls::Text(page, IDC_FILE_SHARE_PATH);
  // The entries count from 0 and the host's values from 1, so entry 1 reads as 2, read/write.
  view.permission = controls::ChosenEntry(page, IDC_FILE_SHARE_PERMISSION) + 1;
  view.maxUsers = controls::Checked(page, IDC_FILE_SHARE_AT_MOST)
                      ? LeadingNumber(controls::Text(page, IDC_FILE_SHARE_MAX_USERS))
                      : -1;
  return view;
}

void ReadTextConversionPage(HWND page, const FileSharePages& pages, FileShareView* view) {
  const bool on = controls::Checked(page, IDC_CONVERSION_ON);
  // The option buttons count only while conversion is on; with it off the answer is 0 whatever
  // they show.
  view->textConversion = !on ? 0 : controls::Checked(page, IDC_CONVERSION_OPTION_2) ? 2 : 1;
  if (pages.ccsidFromList) {
    view->ccsid = LeadingNumber(controls::Text(page, IDC_CONVERSION_CCSID_TEXT));
  } else {
    // The combo box's one preset entry stands for CCSID 0.
    const std::string entry = controls::Text(page, IDC_CONVERSION_CCSID_ENTRY);
    // The preset's wording is taken from the box itself, so it need not be known here. Any other
    // text is read as a number: "37" gives 37.
    view->ccsid = entry == controls::Entry(page, IDC_CONVERSION_CCSID_ENTRY, 0) ? 0 : LeadingNumber(entry);
  }
  view->extensions = controls::Rows(page, IDC_CONVERSION_EXTENSION_LIST);
}

// The base learns only whether the task reads; task_ still tells adding from changing for
// FillSharePage.
FileSharePerson::FileSharePerson(Task task, FileSharePages pages, std::string shareName,
                                 FileShareChanges changes, win32::TerminalPresenter& presenter)
    : SheetPerson(task == Task::kRead, presenter),
      task_(task),
      pages_(pages),
      shareName_(std::move(shareName)),
      changes_(std::move(changes)) {}

void FileSharePerson::Read(HWND sheet) {
  FileShareView view = ReadFileSharePage(HeadlessSheetDriver::CurrentPage(sheet));
  if (pages_.textConversionPage && ShowTextConversionPage(sheet)) {
    ReadTextConversionPage(HeadlessSheetDriver::CurrentPage(sheet), pages_, &view);
  }
  // Reached even when the second page could not be shown. Nothing fails in this step itself, so
  // Step's answer alone decides whether the view is kept or view() stays empty.
  if (Step(true, {})) view_ = std::move(view);
}

bool FileSharePerson::ShowTextConversionPage(HWND sheet) {
  return ShowPage(sheet, kTextConversionPage,
                  "the file share page could not be left for the text conversion page");
}

bool FileSharePerson::Fill(HWND sheet) {
  if (!FillSharePage(HeadlessSheetDriver::CurrentPage(sheet))) return false;
  // The second page is left alone unless one of its options was given. Once it is shown, the
  // current page has to be asked for again, since the earlier handle belongs to the share page.
  if (!changes_.TouchesTextConversion()) return true;
  return ShowTextConversionPage(sheet) &&
         FillTextConversionPage(HeadlessSheetDriver::CurrentPage(sheet));
}

bool FileSharePerson::FillSharePage(HWND page) {
  // Only a new share has its name and path typed in. A missing path is typed as an empty text, and
  // the path is not tried when the name did not fit.
  if (task_ == Task::kAdd &&
      !(Step(controls::Type(page, IDC_FILE_SHARE_NAME, shareName_),
             "the share name '" + shareName_ + "' does not fit the page's share name field") &&
        Step(controls::Type(page, IDC_FILE_SHARE_PATH, changes_.path.value_or("")),
             "the page's path field did not take the path"))) {
    return false;
  }
  if (changes_.description &&
      !Step(controls::Type(page, IDC_FILE_SHARE_DESCRIPTION, *changes_.description),
            "the description does not fit the page's description field")) {
    return false;
  }
  // The list counts from 0, so permission 2 chooses entry 1.
  if (changes_.permission &&
      !Step(controls::Choose(page, IDC_FILE_SHARE_PERMISSION, *changes_.permission - 1),
            "the page offers no access permission " + std::to_string(*changes_.permission))) {
    return false;
  }
  if (!changes_.maxUsers) return true;
  if (!changes_.maxUsers->limited) {
    return Step(controls::Click(page, IDC_FILE_SHARE_NO_MAXIMUM),
                "the page did not take 'no maximum' for the users");
  }
  const std::string count = std::to_string(changes_.maxUsers->count);
  return Step(controls::Click(page, IDC_FILE_SHARE_AT_MOST) &&
                  controls::Type(page, IDC_FILE_SHARE_MAX_USERS, count),
              "the page's maximum users field did not take " + count);
}

bool FileSharePerson::SetConversion(HWND page, bool on) {
  // A click turns the box over, so it is made only when the state differs. Reading the box again
  // afterwards catches a click that changed nothing.
  if (controls::Checked(page, IDC_CONVERSION_ON) == on) return true;
  return Step(controls::Click(page, IDC_CONVERSION_ON) && controls::Checked(page, IDC_CONVERSION_ON) == on,
              "the text conversion check box did not take a click");
}

bool FileSharePerson::FillTextConversionPage(HWND page) {
  const bool wasOn = controls::Checked(page, IDC_CONVERSION_ON);
  // Without --text-conversion the goal is the state found on the page, so it has to be read before
  // the edit switches anything.
  const bool wantOn = changes_.textConversion ? *changes_.textConversion != 0 : wasOn;
  // The CCSID and the extensions can be edited only while conversion is on; a person who
  // wants them edited with conversion off switches it on for the edit and off again.
  const bool editing = changes_.ccsid || changes_.extensions || !changes_.addExtensions.empty() ||
                       !changes_.removeExtensions.empty() || wantOn;
  if (editing && !SetConversion(page, true)) return false;
  if (changes_.textConversion && *changes_.textConversion != 0) {
    const int option = *changes_.textConversion == 2 ? IDC_CONVERSION_OPTION_2 : IDC_CONVERSION_OPTION_1;
    if (!controls::Checked(page, option) &&
        !Step(controls::Click(page, option) && controls::Checked(page, option),
              "the host's release offers no choice of text conversion option " +
                  std::to_string(*changes_.textConversion))) {
      return false;
    }
  }
  // The order settles what overlapping options mean: replace the list, then remove, then add. With
  // "a" and "b" as the new list, "a" to remove and "c" to add, the list ends with "b" and "c".
  if (changes_.ccsid && !ChooseCcsid(page, *changes_.ccsid)) return false;
  if (changes_.extensions && !ReplaceExtensions(page, *changes_.extensions)) return false;
  for (const std::string& extension : changes_.removeExtensions) {
    if (!RemoveExtension(page, extension)) return false;
  }
  for (const std::string& extension : changes_.addExtensions) {
    if (!AddExtension(page, extension)) return false;
  }
  // Comes last because the edits above need conversion on. With --text-conversion 0 and --ccsid 37
  // the box is switched on, 37 is entered, and the box is switched off here.
  return SetConversion(page, wantOn);
}

bool FileSharePerson::ChooseCcsid(HWND page, int ccsid) {
  const std::string number = std::to_string(ccsid);
  if (!pages_.ccsidFromList) {
    // The combo box stays disabled after the page opens until conversion is switched on by
    // hand, so a person switches it off and on again.
    if (!controls::Enabled(page, IDC_CONVERSION_CCSID_ENTRY) &&
        !(SetConversion(page, false) && SetConversion(page, true))) {
      return false;
    }
    return Step(controls::Type(page, IDC_CONVERSION_CCSID_ENTRY, number),
                "the page's CCSID field did not take " + number);
  }
  bool listed = false;
  auto pick = [&](HWND dialog) {
    const std::vector<std::string> rows = controls::Rows(dialog, IDC_CCSID_SELECTION_LIST);
    for (std::size_t row = 0; row < rows.size() && !listed; ++row) {
      // The blank after the number keeps 37 from matching a row that starts with 370. A row that
      // holds nothing but the number matches as well.
      if (rows[row].rfind(number + " ", 0) != 0 && rows[row] != number) continue;
      listed = controls::SelectRow(dialog, IDC_CCSID_SELECTION_LIST, static_cast<int>(row)) &&
               win32::HeadlessDriver::PressButton(dialog, IDOK);
    }
    // Without a match the dialog still has to be closed, and Cancel does so without choosing a
    // row. IsWindow covers a dialog that has already gone.
    if (!listed && IsWindow(dialog)) win32::HeadlessDriver::PressButton(dialog, IDCANCEL);
  };
  const bool pressed =
      InDialog([page] { return controls::Click(page, IDC_CONVERSION_CHOOSE_CCSID); }, pick);
  return Step(pressed && listed, "the host offers no CCSID " + number + " to convert with");
}

bool FileSharePerson::ReplaceExtensions(HWND page, const std::vector<std::string>& extensions) {
  // One row at a time, as many times as there are rows: a row that will not go ends the loop.
  for (std::size_t rows = controls::Rows(page, IDC_CONVERSION_EXTENSION_LIST).size(); rows > 0; --rows) {
    // Row 0 is taken each time because the remaining rows move up after a removal.
    if (!Step(controls::SelectRow(page, IDC_CONVERSION_EXTENSION_LIST, 0) &&
                  controls::Click(page, IDC_CONVERSION_REMOVE),
              "the extension list did not let its rows be removed")) {
      return false;
    }
  }
  for (const std::string& extension : extensions) {
    if (!AddExtension(page, extension)) return false;
  }
  return true;
}

bool FileSharePerson::RemoveExtension(HWND page, const std::string& extension) {
  // Read anew for each extension, because an earlier removal shifts the rows and the index below
  // has to fit the list as it is now.
  const std::vector<std::string> rows = controls::Rows(page, IDC_CONVERSION_EXTENSION_LIST);
  auto found = std::find_if(rows.begin(), rows.end(),
                            [&](const std::string& row) { return SameIgnoringCase(row, extension); });
  // Returning here also keeps the end iterator from being turned into a row number.
  if (!Step(found != rows.end(), "the share has no file extension '" + extension + "' to remove")) {
    return false;
  }
  return Step(controls::SelectRow(page, IDC_CONVERSION_EXTENSION_LIST,
                                  static_cast<int>(found - rows.begin())) &&
                  controls::Click(page, IDC_CONVERSION_REMOVE),
              "the extension list did not let '" + extension + "' be removed");
}

bool FileSharePerson::AddExtension(HWND page, const std::string& extension) {
  // Typed before Add is pressed, and a text that does not fit ends the step, so it is not added
  // cut short.
  if (!Step(controls::Type(page, IDC_CONVERSION_EXTENSION, extension),
            "the file extension '" + extension + "' does not fit the page's extension field")) {
    return false;
  }
  return Step(controls::Click(page, IDC_CONVERSION_ADD), "the page did not let '" + extension + "' be added");
}
