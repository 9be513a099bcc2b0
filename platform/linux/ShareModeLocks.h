// Windows share modes across processes, kept as open-file-description locks (fcntl F_OFD_*) on
// reserved byte ranges far beyond any data, so that they never touch the bytes of the file.
// Each open of a file that reads or writes data marks what it does ("open for read", "open for
// write") and what it refuses to others ("denies read", "denies write", "denies delete") by
// holding one byte in the range of each mark; a new open fails when it would do what a holder
// denies or deny what a holder does. Locks belong to the open file description, so they vanish
// with the handle that took them, or with its process.
//
// Check and take are one step: a short exclusive flock() "gate" on the file is held around
// them, and every open of every process takes the same gate, so no other open can slip in
// between the check and the take. flock works on descriptors of any access mode and does not
// interact with fcntl locks. Holders take their byte with the lock type their descriptor allows
// (shared on a readable one, exclusive on a write-only one) on a byte no one else holds, so
// holders of one mark never conflict with each other, and a probe for "any holder" is one
// F_OFD_GETLK over the mark's range.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win32 {

// What an open does with the data, as far as sharing is concerned.
struct DataAccess {
  bool read = false;
  bool write = false;
};

// Holds the gate on the file of `fd` from construction to destruction (on every exit).
class ShareGate {
 public:
  explicit ShareGate(int fd);
  ~ShareGate();
  ShareGate(const ShareGate&) = delete;
  ShareGate& operator=(const ShareGate&) = delete;

  // False when the gate could not be taken (then nothing is held).
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_;
};

// Checks that an open doing `checked` and sharing `shareMode` (FILE_SHARE_* bits) agrees with
// every other open of the file, then marks `held` and the denials of `shareMode` on `fd`.
// `checked` may go beyond `held` (an open that truncates counts as a writer for the check).
// Returns ERROR_SUCCESS, ERROR_SHARING_VIOLATION, or the error of a failing lock call (marks
// already taken then stay until `fd` is closed, which the caller does).
// REQUIRES: `fd` is a fresh open of the file, readable when it can, writable otherwise.
DWORD AcquireShareMode(int fd, bool fdReadable, DataAccess checked, DataAccess held,
                       DWORD shareMode);

// ERROR_SUCCESS when no open of the file of `fd` refuses deletion, else ERROR_SHARING_VIOLATION.
// REQUIRES: the caller holds the ShareGate of `fd` until the file is deleted.
DWORD CheckDeletionShared(int fd);

}  // namespace win32
