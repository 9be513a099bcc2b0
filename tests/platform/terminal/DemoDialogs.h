// The dialogs the terminal tests show, from compiled resource libraries: the order sheet of the
// test pages (Contact and Delivery, whose Verify button and page change warn about an e-mail
// address without '@' and put the focus back into the field), a sheet of one product page as
// its template lays it out, and a sessions window on the product's sessions template with its
// menu bar, a list of three sessions and a context menu. They act through the window system's
// API alone, as a module's dialogs do.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/WindowTypes.h"

namespace terminaltest {

// What a dialog left behind when it closed.
struct DemoOutcome {
  INT_PTR result = 0;
  std::vector<std::string> lines;  // "name=...", "session=..."
};

// The order sheet; its pages ask for help topics 131072 + template (Help) and the control ids
// (F1).
DemoOutcome RunOrderSheet(HINSTANCE testPages);

// A sheet of the one page template, with a dialog procedure that only lets the sheet run.
INT_PTR RunTemplateSheet(HINSTANCE library, int templateId);

// The dialog template as a modal dialog whose procedure only ends it on OK and Cancel.
INT_PTR RunTemplateDialog(HINSTANCE library, int templateId);

// The sessions window; End Session ends the selected sessions, Close closes, Help Topics asks
// for topic 98342, Shift-F10 and a right click open the context menu.
DemoOutcome RunSessionsWindow(HINSTANCE productLibrary);

}  // namespace terminaltest
