/*
 * Works the printer file browse dialog through its control ids: filters are typed, the list button
 * is pressed, and the rows are then read back as qualified names. Row numbers from RowOf are
 * positions in the dialog's list and are what Choose takes, so the list must not be refilled
 * between the two calls.
 */
#include "console/PrinterFileBrowse.h"

#include <algorithm>
#include <optional>

#include "console/PageControls.h"
#include "platform/afx/CString.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"

namespace {

// Host object names in any letter case, as the dialog's filters take them.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return CString::FromUtf8(a).CompareNoCase(CString::FromUtf8(b)) == 0;
}

}  // namespace

bool PrinterFileBrowse::TypeLibrary(const std::string& library) {
  return pagecontrols::Type(dialog_, IDC_PRINTER_FILE_LIBRARY, library);
}

bool PrinterFileBrowse::TypeFileName(const std::string& name) {
  return pagecontrols::Type(dialog_, IDC_PRINTER_FILE_NAME, name);
}

bool PrinterFileBrowse::List() { return pagecontrols::Click(dialog_, IDC_PRINTER_FILE_FILL); }

std::vector<QualifiedName> PrinterFileBrowse::Rows() const {
  std::vector<QualifiedName> files;
  for (const std::string& row : pagecontrols::Rows(dialog_, IDC_PRINTER_FILE_LIST)) {
    std::optional<QualifiedName> file = ReadQualifiedName(row);
    // A row that is not of the form LIBRARY/FILE is kept whole as the name, not dropped, so that
    // positions here still match the rows of the list.
    files.push_back(file ? *file : QualifiedName{{}, row});
  }
  return files;
}

std::size_t PrinterFileBrowse::RowOf(const QualifiedName& file) const {
  const std::vector<QualifiedName> rows = Rows();
  auto found = std::find_if(rows.begin(), rows.end(), [&](const QualifiedName& row) {
    return SameIgnoringCase(row.library, file.library) && SameIgnoringCase(row.name, file.name);
  });
  // When nothing matches, found is the end, and the distance is the number of rows.
  return static_cast<std::size_t>(found - rows.begin());
}

bool PrinterFileBrowse::Choose(std::size_t row) {
  // OK is pressed only after the row was selected; otherwise the dialog would be accepted without
  // the wanted choice.
  return pagecontrols::SelectRow(dialog_, IDC_PRINTER_FILE_LIST, static_cast<int>(row)) &&
         win32::HeadlessDriver::PressButton(dialog_, IDOK);
}

void PrinterFileBrowse::Cancel() {
  // The dialog may already be gone, so its window is checked before the button is pressed.
  if (IsWindow(dialog_)) win32::HeadlessDriver::PressButton(dialog_, IDCANCEL);
}
