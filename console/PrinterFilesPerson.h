// A person listing a system's printer files, as `printer-files` acts it out: on a new print
// share's page, opens the printer file browse dialog, types the filters given (the dialog's
// presets stand for those not given), presses the list button and reads the rows; then cancels
// the dialog and the sheet, so nothing is sent. Handed over, the person at the terminal works the
// listed dialog and either chooses a printer file or cancels; the sheet is cancelled after.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/PrinterFileBrowse.h"
#include "console/QualifiedName.h"
#include "console/SheetPerson.h"

struct PrinterFileFilters {
  std::optional<std::string> library;
  std::optional<std::string> file;
};

class PrinterFilesPerson : public SheetPerson {
 public:
  PrinterFilesPerson(PrinterFileFilters filters, win32::TerminalPresenter& presenter);

  // After the sheet has gone: the rows the dialog listed, when it listed without a warning.
  const std::optional<std::vector<QualifiedName>>& files() const { return files_; }
  // Handed over, after the sheet has gone: the printer file the person chose.
  const std::optional<QualifiedName>& chosen() const { return chosen_; }
  bool Accepted() const override { return chosen_.has_value(); }

 private:
  void Read(HWND sheet) override;
  // A reading person fills nothing in.
  bool Fill(HWND) override { return false; }
  bool Prepare(HWND sheet) override;
  // Types the filters given; false when one did not fit.
  bool Typed(PrinterFileBrowse& browse);
  void ListIn(HWND dialog);

  PrinterFileFilters filters_;
  std::optional<std::vector<QualifiedName>> files_;
  std::optional<QualifiedName> chosen_;
};
