/*
 * Makes, reads and deletes error records. The functions that make one turn an allocation failure
 * into the marker, so reporting an error does not itself throw for lack of memory. The full text
 * is put together on each request from the record's own text and its host messages, and both the
 * message box and getText use it. The single-message getters all read the message at one shared
 * position, which firstMessage and nextMessage move.
 */
#include "client/programcall/PcErrorRecord.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "client/programcall/HostCodepage.h"
#include "client/programcall/TextBuffer.h"
#include "platform/win32/MessageBox.h"

PcErrorRecord* PcErrorRecord::WithText(win32::WideString text) {
  try {
    auto* record = new PcErrorRecord(0, std::string(), 0);
    record->text_ = std::move(text);
    return record;
  } catch (const std::bad_alloc&) {
    return PcNoErrorRecord();
  }
}

PcErrorRecord* PcErrorRecord::WithHostMessages(std::vector<transport::HostMessage> messages,
                                               std::uint32_t hostCcsid) {
  try {
    auto* record = new PcErrorRecord(0, std::string(), 0);
    // The constructor leaves the kind at kOtherError, so it has to be changed here.
    record->kind_ = kHostMessages;
    // Moving the vector does not throw, so once the record is allocated nothing here can leak it.
    record->messages_ = std::move(messages);
    record->hostCcsid_ = hostCcsid;
    return record;
  } catch (const std::bad_alloc&) {
    return PcNoErrorRecord();
  }
}

PcErrorRecord::PcErrorRecord(DWORD messageCode, std::string sourcePath, int line)
    : messageCode_(messageCode), sourcePath_(std::move(sourcePath)), line_(line) {}

PcErrorRecord::~PcErrorRecord() = default;

void PcErrorRecord::addText(LPCWSTR text) {
  try {
    // The line break goes in only between texts: adding "a" and then "b" gives "a\nb".
    if (!text_.empty()) text_ += _T('\n');
    text_ += win32::WideView(text);
  } catch (const std::bad_alloc&) {
    // The record keeps the text it had; a report must never fail the reporter.
  }
}

// Host texts are converted anew on each call. A message whose text cannot be converted still
// contributes its id and the colon.
win32::WideString PcErrorRecord::text() const {
  win32::WideString text = text_;
  for (const transport::HostMessage& message : messages_) {
    if (!text.empty()) text += _T('\n');
    text += win32::Utf8ToUtf16(message.id);
    text += _T(": ");
    text += convertedMessageText(message);
  }
  return text;
}

void PcErrorRecord::show(HWND owner, int flags) {
  // Held in a local because the message box reads the characters through a raw pointer while it is
  // open.
  const win32::WideString shown = text();
  MessageBoxW(owner, shown.c_str(), nullptr, MB_OK | MB_ICONWARNING);
}

void PcErrorRecord::getText(WCHAR* buffer, DWORD bytes) const {
  programcall::CopyToBuffer(text(), buffer, bytes);
}

bool PcErrorRecord::firstMessage() {
  current_ = 0;
  return !messages_.empty();
}

bool PcErrorRecord::nextMessage() {
  // Comparing current_ + 1 avoids size() - 1, which would wrap around for an empty list. With 3
  // messages and position 2, 3 >= 3 holds and the position stays.
  if (current_ + 1 >= messages_.size()) return false;
  ++current_;
  return true;
}

// Null only when the record has no messages, as the position never passes the last one. The
// pointer stays owned by the record.
const transport::HostMessage* PcErrorRecord::currentMessage() const {
  return current_ < messages_.size() ? &messages_[current_] : nullptr;
}

// Uses the code page of the thread that reads the record, which need not be the one that made it.
// An unknown CCSID gives an empty text rather than an error.
win32::WideString PcErrorRecord::convertedMessageText(const transport::HostMessage& message) const {
  win32::WideString text;
  programcall::HostCodepage* codepage = programcall::HostCodepage::ForCcsid(hostCcsid_);
  if (codepage != nullptr) codepage->Decode(message.text, text);
  return text;
}

void PcErrorRecord::messageId(WCHAR* buffer, DWORD bytes) const {
  const transport::HostMessage* message = currentMessage();
  // Without a message an empty text is copied, so the buffer does not keep old contents.
  programcall::CopyToBuffer(message != nullptr ? win32::Utf8ToUtf16(message->id) : _T(""), buffer,
                            bytes);
}

void PcErrorRecord::messageText(WCHAR* buffer, DWORD bytes) const {
  const transport::HostMessage* message = currentMessage();
  programcall::CopyToBuffer(message != nullptr ? convertedMessageText(*message) : _T(""), buffer,
                            bytes);
}

DWORD PcErrorRecord::substitutionDataLength() const {
  const transport::HostMessage* message = currentMessage();
  return message != nullptr ? static_cast<DWORD>(message->substitution.size()) : 0;
}

void PcErrorRecord::substitutionData(void* buffer, DWORD length) const {
  const transport::HostMessage* message = currentMessage();
  if (message == nullptr || buffer == nullptr) return;
  // Takes the smaller of the two sizes: 10 bytes of data with a length of 4 copies 4. The bytes
  // are raw host data, neither converted nor terminated, and the rest of the buffer is left alone.
  const std::size_t count = std::min<std::size_t>(length, message->substitution.size());
  // An empty container's data() may be null, which memcpy must not be given even for zero bytes.
  if (count > 0) std::memcpy(buffer, message->substitution.data(), count);
}

// The marker is not null but points at no object, so a null test alone is not enough before using
// a record.
bool PcIsValidErrorRecord(const PcErrorRecord* record) {
  return record != nullptr && record != PcNoErrorRecord();
}

PcErrorRecord* PcCreateErrorRecord(DWORD messageCode, const char* sourcePath, int line,
                                   int reserved) {
  try {
    // A null path becomes an empty one, because a std::string must not be built from a null
    // pointer.
    return new PcErrorRecord(messageCode, sourcePath != nullptr ? sourcePath : "", line);
  } catch (const std::bad_alloc&) {
    return PcNoErrorRecord();
  }
}

void PcDeleteErrorRecord(PcErrorRecord* record) {
  // The marker was never allocated, so it has to be filtered out before the delete.
  if (PcIsValidErrorRecord(record)) delete record;
}
