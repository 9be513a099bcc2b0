/*
 * Writes a line for each window given up on, flushed before Escape is pressed for a dialog.
 */
#include "platform/extras/TerminalDismissals.h"

#include <ostream>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/TerminalText.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/Messages.h"

namespace win32 {

bool TerminalDismissals::CancelDialog(HWND dialog, std::ostream& out) {
  // Only the last dialog is remembered: after cancelling A and then B, A would be cancelled again.
  if (dialog == cancelled_) return false;
  cancelled_ = dialog;
  out << "sendrel: the dialog \"" << TerminalText(ReadWindowText(dialog))
      << "\" cannot be shown on the terminal; cancelled\n";
  out.flush();
  HeadlessDriver::PressKey(VK_ESCAPE);
  return true;
}

void TerminalDismissals::DismissMenu(std::ostream& out) {
  out << "sendrel: a menu cannot be shown on the terminal; dismissed\n";
  out.flush();
}

}  // namespace win32
