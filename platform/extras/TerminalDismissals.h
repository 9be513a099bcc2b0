// What both terminal presenters do with the windows they cannot show a person, and the lines
// they say it in: a dialog that waits with nothing scripted for it is cancelled with Escape
// once ("sendrel: the dialog "<title>" cannot be shown on the terminal; cancelled"); waiting
// again, it stayed open, which each presenter settles in its own way. A pop-up menu with no
// choice is dismissed ("sendrel: a menu cannot be shown on the terminal; dismissed").
#pragma once

#include <iosfwd>

#include "platform/win32/WindowTypes.h"

namespace win32 {

class TerminalDismissals {
 public:
  // Says so and presses Escape for the dialog, unless it is the one cancelled last: then it
  // answers false and does nothing.
  bool CancelDialog(HWND dialog, std::ostream& out);

  static void DismissMenu(std::ostream& out);

 private:
  HWND cancelled_ = nullptr;  // the dialog last cancelled with Escape
};

}  // namespace win32
