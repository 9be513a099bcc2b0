/*
 * Builds the caption and text of a warning box from borrowed pointers and shows it. The
 * constructor only stores them; Show does the reading, taking the host messages through
 * MessageLines before it appends the extra text and number.
 */
#include "client/console/ConsoleMessageDialog.h"

#include <string>

#include "platform/extras/TextEdges.h"
#include "platform/win32/MessageBox.h"

namespace {

constexpr DWORD kMessageBufferBytes = 1026;

win32::WideString MessageLines(PcErrorRecord* record) {
  win32::WideString lines;
  // The loop below reads a message before it asks for the next, so firstMessage must have found
  // one.
  if (!PcIsValidErrorRecord(record) || !record->firstMessage()) return lines;
  do {
    // 1026 bytes make 513 two-byte characters: 512 of text and the terminator.
    WCHAR id[kMessageBufferBytes / sizeof(WCHAR)] = {};
    WCHAR text[kMessageBufferBytes / sizeof(WCHAR)] = {};
    record->messageId(id, sizeof(id));
    record->messageText(text, sizeof(text));
    if (!lines.empty()) lines += _T("\n");
    lines += id;
    lines += _T(": ");
    lines += text;
  } while (record->nextMessage());
  return lines;
}

}  // namespace

ConsoleMessageDialog::ConsoleMessageDialog(HWND owner, LPCWSTR application, LPCWSTR system,
                                           PcErrorRecord* record, LPCWSTR extraText,
                                           int extraNumber)
    : owner_(owner),
      application_(application),
      system_(system),
      record_(record),
      extraText_(extraText),
      extraNumber_(extraNumber) {}

int ConsoleMessageDialog::Show() {
  win32::WideString caption = application_ != nullptr ? application_ : _T("");
  if (system_ != nullptr && *system_ != 0) {
    caption += _T(" - ");
    caption += system_;
  }
  win32::WideString text = MessageLines(record_);
  if (extraText_ != nullptr && *extraText_ != 0) {
    text += _T("\n");
    text += extraText_;
  }
  if (extraNumber_ != 0) {
    text += _T("\n(");
    // The digits and minus sign are plain ASCII, so widening each char keeps its value.
    for (char c : std::to_string(extraNumber_)) text += static_cast<WCHAR>(c);
    text += _T(")");
  }
  return MessageBoxW(owner_, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}
