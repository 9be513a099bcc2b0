// Error records: how the program-call component reports a failure. Every operation that takes
// an error-record pointer (PcErrorRecord**) stores a record there when it fails and leaves it
// as it is when it succeeds; callers set the pointer to null first and test it after each step.
//
// A record is of one of two kinds:
//   4  host messages: the program ran and ended with escape messages, all of them kept in the
//      host's order, each with its id, its first-level text (host CCSID, converted when read)
//      and its substitution data as the host sent it;
//   3  any other failure, with a readable text (no host connection, system unreachable,
//      malformed reply, a value that does not fit its field, out of memory).
// When no record can be allocated, the marker PcNoErrorRecord() is stored instead; a valid
// record is neither null nor the marker. A record belongs to whoever holds the pointer and is
// deleted with PcDeleteErrorRecord, or held by a PcErrorRecordOwner that deletes it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"
#include "transport/HostTransport.h"

class PcErrorRecord {
 public:
  static constexpr int kHostMessages = 4;
  static constexpr int kOtherError = 3;

  // A kind-3 record with the given text (UTF-16); message code 0, no source.
  static PcErrorRecord* WithText(win32::WideString text);

  // A kind-4 record holding the host's messages in order; their texts are in hostCcsid.
  // REQUIRES: messages is not empty.
  static PcErrorRecord* WithHostMessages(std::vector<transport::HostMessage> messages,
                                         std::uint32_t hostCcsid);

  PcErrorRecord(DWORD messageCode, std::string sourcePath, int line);
  ~PcErrorRecord();
  PcErrorRecord(const PcErrorRecord&) = delete;
  PcErrorRecord& operator=(const PcErrorRecord&) = delete;

  // 4 for host messages, 3 for any other error.
  int kind() const { return kind_; }

  // Appends a line of text to the record's own text.
  void addText(LPCWSTR text);

  // Shows the text in a modal message box with the warning icon, owned by owner; flags are
  // reserved (0).
  void show(HWND owner, int flags);

  // Copies the text, zero-terminated and truncated to the buffer: for kind 3 the record's text,
  // for kind 4 one line per host message ("CPFB68A: text") after any text added.
  void getText(WCHAR* buffer, DWORD bytes) const;

  // The full text getText copies.
  win32::WideString text() const;

  // Message walk over the host messages; the record starts on the first message.
  int messageCount() const { return static_cast<int>(messages_.size()); }
  // Goes to the first message; false when there is none.
  bool firstMessage();
  // Goes to the next message; false, staying on the last, when there is none.
  bool nextMessage();

  // The current message's id and first-level text, zero-terminated and truncated to the
  // buffer; empty when the record has no messages.
  void messageId(WCHAR* buffer, DWORD bytes) const;
  void messageText(WCHAR* buffer, DWORD bytes) const;

  // The current message's substitution data: its length, and a copy of at most length bytes.
  DWORD substitutionDataLength() const;
  void substitutionData(void* buffer, DWORD length) const;

  // Where the record was made (PcCreateErrorRecord), for diagnostics.
  DWORD messageCode() const { return messageCode_; }
  const std::string& sourcePath() const { return sourcePath_; }
  int line() const { return line_; }

 private:
  const transport::HostMessage* currentMessage() const;
  win32::WideString convertedMessageText(const transport::HostMessage& message) const;

  int kind_ = kOtherError;
  DWORD messageCode_ = 0;
  std::string sourcePath_;
  int line_ = 0;
  win32::WideString text_;
  std::vector<transport::HostMessage> messages_;
  std::uint32_t hostCcsid_ = 0;
  std::size_t current_ = 0;
};

// The value stored instead of a record when none could be allocated.
constexpr std::uintptr_t PC_NO_ERROR_RECORD_MARKER = 0xDEADBEEF;
inline PcErrorRecord* PcNoErrorRecord() {
  return reinterpret_cast<PcErrorRecord*>(PC_NO_ERROR_RECORD_MARKER);
}

// True for a record that may be used: not null and not the marker.
bool PcIsValidErrorRecord(const PcErrorRecord* record);

// Makes an empty kind-3 record ready to take text (message code 16388 for "out of memory"),
// noting where it was made; reserved is 0. Returns the marker when it cannot be allocated.
PcErrorRecord* PcCreateErrorRecord(DWORD messageCode, const char* sourcePath, int line,
                                   int reserved);

// Deletes a record; null and the marker are ignored.
void PcDeleteErrorRecord(PcErrorRecord* record);

// Owns the record operations leave in an error-record pointer and deletes it when the owner
// goes, on every exit. The marker is held like a record, since it still tells that a step
// failed, but it is no record and is never deleted. Hand slot() to the operations of a step; a
// later failure adds its text to the record already held.
class PcErrorRecordOwner {
 public:
  PcErrorRecordOwner() = default;
  // Takes over a record, the marker or null.
  explicit PcErrorRecordOwner(PcErrorRecord* record) noexcept : record_(record) {}
  ~PcErrorRecordOwner() { PcDeleteErrorRecord(record_); }
  PcErrorRecordOwner(PcErrorRecordOwner&& other) noexcept : record_(other.release()) {}
  PcErrorRecordOwner& operator=(PcErrorRecordOwner&& other) noexcept {
    reset(other.release());
    return *this;
  }
  PcErrorRecordOwner(const PcErrorRecordOwner&) = delete;
  PcErrorRecordOwner& operator=(const PcErrorRecordOwner&) = delete;

  // Deletes the record a caller's error-record pointer holds and leaves the pointer null.
  static void Discard(PcErrorRecord** error) noexcept {
    PcDeleteErrorRecord(std::exchange(*error, nullptr));
  }

  // The error-record pointer the operations store into; it stays owned here.
  PcErrorRecord** slot() noexcept { return &record_; }
  // What is held: a record, the marker or null.
  PcErrorRecord* get() const noexcept { return record_; }
  // True when a step failed: a record or the marker is held.
  bool failed() const noexcept { return record_ != nullptr; }
  // The record held, or null when there is none or only the marker.
  PcErrorRecord* record() const noexcept {
    return PcIsValidErrorRecord(record_) ? record_ : nullptr;
  }

  // Gives up what is held without deleting it.
  PcErrorRecord* release() noexcept { return std::exchange(record_, nullptr); }
  // Deletes what is held and takes over record instead.
  void reset(PcErrorRecord* record = nullptr) noexcept {
    PcDeleteErrorRecord(std::exchange(record_, record));
  }

 private:
  PcErrorRecord* record_ = nullptr;
};
