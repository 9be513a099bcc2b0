// The console common library's message dialog, shown as one message box with the warning icon
// and an OK button through MessageBoxW (so through the platform's presenter). Its caption is
// "<application> - <system>", or the application alone without a system; its text holds one
// line "<id>: <text>" per host message of the record, in the host's order, then the extra text
// on a line of its own and the extra number as "(<number>)" when they are given. A record that
// is not valid or holds no host messages adds no lines.
#pragma once

#include "client/programcall/PcErrorRecord.h"
#include "platform/win32/WinTypes.h"

class ConsoleMessageDialog {
 public:
  // The texts and the record are borrowed and must outlive the dialog; application, system and
  // extraText may be null. extraNumber 0 shows no number.
  ConsoleMessageDialog(HWND owner, LPCWSTR application, LPCWSTR system, PcErrorRecord* record,
                       LPCWSTR extraText, int extraNumber);

  // Shows the box modally and returns what MessageBoxW returned (IDOK). The record's message
  // walk ends on its last message. Each id and text is cut to 512 characters.
  int Show();

 private:
  HWND owner_;
  LPCWSTR application_;
  LPCWSTR system_;
  PcErrorRecord* record_;
  LPCWSTR extraText_;
  int extraNumber_;
};
