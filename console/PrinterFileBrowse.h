// The printer file browse dialog as a person uses it: types the filters, presses the list
// button, reads the rows and chooses one or cancels. Every action answers false when the
// control is missing or does not take the input.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/QualifiedName.h"
#include "platform/win32/WindowTypes.h"

class PrinterFileBrowse {
 public:
  explicit PrinterFileBrowse(HWND dialog) : dialog_(dialog) {}

  bool TypeLibrary(const std::string& library);
  bool TypeFileName(const std::string& name);
  // Presses the list button; the dialog fills its rows or shows a warning.
  bool List();
  // The rows, LIBRARY/FILE each.
  std::vector<QualifiedName> Rows() const;
  // The first row naming the file (letter case aside); Rows().size() when none does.
  std::size_t RowOf(const QualifiedName& file) const;
  // Selects the row and presses OK.
  bool Choose(std::size_t row);
  void Cancel();

 private:
  HWND dialog_;
};
