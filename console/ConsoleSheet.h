// A property sheet of the module's pages as the console shows it: owned by the console's main
// window, each page handed over through its page descriptor, and filled in by a script of what a
// person does (the terminal presenter runs it when the sheet waits for input). A page that could
// not be handed over is deleted here; the sheet deletes the others when it releases them.
#pragma once

#include <functional>
#include <vector>

#include "platform/win32/Prsht.h"

class CXShellPropertyPage;
class ConsoleSession;

class ConsoleSheet {
 public:
  explicit ConsoleSheet(ConsoleSession& session) : session_(session) {}
  // Destroys the pages of a sheet that never ran.
  ~ConsoleSheet();
  ConsoleSheet(const ConsoleSheet&) = delete;
  ConsoleSheet& operator=(const ConsoleSheet&) = delete;

  // Adds the page after the ones added before; false (and the page is gone) when its descriptor
  // cannot become a page. A null page is false as well.
  bool Add(CXShellPropertyPage* page);

  // Runs the sheet modally; `person` acts on the sheet window once it waits for input, and any
  // dialog the sheet opens meanwhile is the terminal presenter's. Answers what PropertySheetW
  // answered: 1 when the pages applied their changes, 0 when the sheet was cancelled, -1 when it
  // could not be shown. The pages are gone afterwards.
  INT_PTR Run(LPCWSTR caption, std::function<void(HWND sheet)> person);

 private:
  ConsoleSession& session_;
  std::vector<HPROPSHEETPAGE> pages_;
};
