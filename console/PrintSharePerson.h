// A person at a print share's property sheet, as `share show`, `share add` and `share change`
// act it out (SheetPerson.h): reads what the print share page shows, or types the changes into
// it and presses OK. The printer file is typed, or chosen in the printer file browse dialog
// that the page's browse button opens.
#pragma once

#include <optional>
#include <string>

#include "console/PrintShareChanges.h"
#include "console/SheetPerson.h"
#include "platform/win32/WindowTypes.h"

// What the print share page shows.
struct PrintShareView {
  std::string shareName;
  std::string description;
  std::string outputQueue;  // LIBRARY/QUEUE
  std::string printerText;
  int printType = 0;  // 1 to 4; 0 when the page chose none
  // Absent where the host's release has no such setting.
  std::optional<std::string> printerFile;  // LIBRARY/FILE, empty for none
  std::optional<bool> optionFlag;
};

// How the host's release lays the print share page out.
struct PrintSharePages {
  bool printerFileControls = false;  // from release 040400
  bool optionBox = false;            // from release 050100
};

class PrintSharePerson : public SheetPerson {
 public:
  enum class Task { kRead, kAdd, kChange };

  PrintSharePerson(Task task, PrintSharePages pages, std::string shareName,
                   PrintShareChanges changes, win32::TerminalPresenter& presenter);

  // After the sheet has gone: what the page showed (kRead).
  const std::optional<PrintShareView>& view() const { return view_; }

 private:
  void Read(HWND sheet) override;
  bool Fill(HWND sheet) override;
  bool TypeNewShare(HWND page);
  bool TypeText(HWND page, int id, const std::optional<std::string>& text, const char* field);
  bool TypePrinterFile(HWND page, const QualifiedName& file);
  bool PickPrinterFile(HWND page, const QualifiedName& file);
  bool SetOption(HWND page, bool on);

  Task task_;
  PrintSharePages pages_;
  std::string shareName_;
  PrintShareChanges changes_;
  std::optional<PrintShareView> view_;
};

// The view read from the print share page.
PrintShareView ReadPrintSharePage(HWND page, const PrintSharePages& pages);
