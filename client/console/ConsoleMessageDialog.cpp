#include "client/console/ConsoleMessageDialog.h"

#include <string>

#include "platform/win32/MessageBox.h"

namespace {

constexpr DWORD kMessageBufferBytes = 1026;

std::u16string MessageLines(PcErrorRecord* record) {
  std::u16string lines;
  if (!PcIsValidErrorRecord(record) || !record->firstMessage()) return lines;
  do {
    WCHAR id[kMessageBufferBytes / sizeof(WCHAR)] = {};
    WCHAR text[kMessageBufferBytes / sizeof(WCHAR)] = {};
    record->messageId(id, sizeof(id));
    record->messageText(text, sizeof(text));
    if (!lines.empty()) lines += u"\n";
    lines += id;
    lines += u": ";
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
  std::u16string caption = application_ != nullptr ? application_ : u"";
  if (system_ != nullptr && *system_ != 0) {
    caption += u" - ";
    caption += system_;
  }
  std::u16string text = MessageLines(record_);
  if (extraText_ != nullptr && *extraText_ != 0) {
    text += u"\n";
    text += extraText_;
  }
  if (extraNumber_ != 0) {
    text += u"\n(";
    for (char c : std::to_string(extraNumber_)) text += static_cast<char16_t>(c);
    text += u")";
  }
  return MessageBoxW(owner_, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}
