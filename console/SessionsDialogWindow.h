// The module's sessions dialog while it is open, worked as a person works it: the header line
// and the table read from the controls as they show them, rows clicked to select them, the
// end command chosen from the table's context menu, Escape to close. Nothing here calls the
// dialog's code: every step is input through the headless driver, so the dialog reacts as it
// would to a person.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WindowTypes.h"

class SessionsDialogScript;

// The text without the left-to-right marks (U+200E) the dialog puts around texts under
// right-to-left display: they only keep the text readable on screen.
win32::WideString WithoutLeftToRightMarks(win32::WideStringView text);

// One row of the table as shown.
struct ShownSessionRow {
  std::vector<win32::WideString> cells;
  // The identifier the last column shows; nothing when it shows no number.
  std::optional<std::int64_t> id;
};

// The dialog's header line, its column headings and its rows, as shown.
struct ShownSessions {
  win32::WideString header;
  std::vector<win32::WideString> headings;
  std::vector<ShownSessionRow> rows;

  // The index of the row showing that identifier, or nothing.
  std::optional<int> RowOf(std::int64_t id) const;
};

class SessionsDialogWindow {
 public:
  // REQUIRES: the dialog stays open and the script runs while this object is used.
  SessionsDialogWindow(HWND dialog, SessionsDialogScript& script)
      : dialog_(dialog), script_(script) {}

  ShownSessions Read() const;

  // Clicks the row so that it is the only one selected; false when it could not be clicked.
  bool SelectOnly(int row) const;
  // Right-clicks the row, which must be selected, and chooses the end command from the menu
  // that opens; false when no menu opened or it had no end command to choose.
  bool EndSelected(int row) const;
  // Presses Escape, which closes the dialog.
  void Close() const;

 private:
  HWND Table() const;

  HWND dialog_;
  SessionsDialogScript& script_;
};
