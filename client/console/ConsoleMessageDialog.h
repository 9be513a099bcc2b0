// The console common library's message dialog: a modal window that lists every host message
// of an error record, each with its message id and text, under the application and system
// names. It is shown through the platform's presenter, like every other modal window.
#pragma once

#include "client/programcall/PcErrorRecord.h"
#include "platform/win32/WinTypes.h"

class ConsoleMessageDialog {
 public:
  // The record is read, not owned; it must outlive the dialog. extraText may be null.
  ConsoleMessageDialog(HWND owner, LPCWSTR application, LPCWSTR system, PcErrorRecord* record,
                       LPCWSTR extraText, int extraNumber);

  // Shows the dialog modally; returns the button pressed.
  int Show();

 private:
  HWND owner_;
  LPCWSTR application_;
  LPCWSTR system_;
  PcErrorRecord* record_;
  LPCWSTR extraText_;
  int extraNumber_;
};
