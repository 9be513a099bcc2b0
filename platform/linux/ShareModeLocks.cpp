#include "platform/linux/ShareModeLocks.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/win32/Files.h"
#include "platform/linux/SystemErrors.h"

namespace win32 {
namespace {

// The marks, each a range of kMarkSpan bytes from 2^62 on: beyond any file this system writes,
// and below the largest offset a lock can name (2^63 - 1).
enum class Mark : int { kOpenForRead, kOpenForWrite, kDeniesRead, kDeniesWrite, kDeniesDelete };

constexpr off_t kMarksBase = off_t{1} << 62;
constexpr off_t kMarkSpan = off_t{1} << 40;

off_t MarkStart(Mark mark) {
  return kMarksBase + static_cast<off_t>(mark) * kMarkSpan;
}

struct flock LockRequest(short type, off_t start, off_t length) {
  struct flock request {};
  request.l_type = type;
  request.l_whence = SEEK_SET;
  request.l_start = start;
  request.l_len = length;
  request.l_pid = 0;  // required by the OFD commands
  return request;
}

// True when any other open holds a byte of the mark's range; errno set on a failed probe.
bool MarkHeld(int fd, Mark mark, bool& failed) {
  struct flock probe = LockRequest(F_WRLCK, MarkStart(mark), kMarkSpan);
  failed = ::fcntl(fd, F_OFD_GETLK, &probe) != 0;
  return !failed && probe.l_type != F_UNLCK;
}

// Holds one byte of the mark that no one else holds. Returns 0 or an errno value.
int TakeMark(int fd, bool fdReadable, Mark mark) {
  const short type = fdReadable ? F_RDLCK : F_WRLCK;
  const off_t end = MarkStart(mark) + kMarkSpan;
  for (off_t candidate = MarkStart(mark); candidate < end;) {
    struct flock probe = LockRequest(F_WRLCK, candidate, 1);
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0) return errno;
    if (probe.l_type == F_UNLCK) {
      struct flock take = LockRequest(type, candidate, 1);
      if (::fcntl(fd, F_OFD_SETLK, &take) != 0) return errno;
      return 0;
    }
    // Another holder has this byte: go on past its lock (a lock to the end of file ends it all).
    if (probe.l_len <= 0) break;
    off_t next = probe.l_start + probe.l_len;
    candidate = next > candidate ? next : candidate + 1;
  }
  return EAGAIN;
}

// A mark that matters when `applies` is true.
struct MarkRule {
  bool applies;
  Mark mark;
};

}  // namespace

ShareGate::ShareGate(int fd) : fd_(fd) {
  int result;
  do {
    result = ::flock(fd_, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  held_ = result == 0;
}

ShareGate::~ShareGate() {
  if (held_) ::flock(fd_, LOCK_UN);
}

DWORD AcquireShareMode(int fd, bool fdReadable, DataAccess checked, DataAccess held,
                       DWORD shareMode) {
  const bool sharesRead = (shareMode & FILE_SHARE_READ) != 0;
  const bool sharesWrite = (shareMode & FILE_SHARE_WRITE) != 0;
  const bool sharesDelete = (shareMode & FILE_SHARE_DELETE) != 0;

  ShareGate gate(fd);
  if (!gate.held()) return ErrorFromErrno(errno);

  // An open must not do what another denies, nor deny what another does.
  const MarkRule conflicts[] = {
      {checked.read, Mark::kDeniesRead},
      {checked.write, Mark::kDeniesWrite},
      {!sharesRead, Mark::kOpenForRead},
      {!sharesWrite, Mark::kOpenForWrite},
  };
  for (const MarkRule& conflict : conflicts) {
    if (!conflict.applies) continue;
    bool failed = false;
    if (MarkHeld(fd, conflict.mark, failed)) return ERROR_SHARING_VIOLATION;
    if (failed) return ErrorFromErrno(errno);
  }

  const MarkRule marks[] = {
      {held.read, Mark::kOpenForRead},
      {held.write, Mark::kOpenForWrite},
      {!sharesRead, Mark::kDeniesRead},
      {!sharesWrite, Mark::kDeniesWrite},
      {!sharesDelete, Mark::kDeniesDelete},
  };
  for (const MarkRule& mark : marks) {
    if (!mark.applies) continue;
    if (int error = TakeMark(fd, fdReadable, mark.mark); error != 0) {
      return ErrorFromErrno(error);
    }
  }
  return ERROR_SUCCESS;
}

DWORD CheckDeletionShared(int fd) {
  bool failed = false;
  if (MarkHeld(fd, Mark::kDeniesDelete, failed)) return ERROR_SHARING_VIOLATION;
  return failed ? ErrorFromErrno(errno) : ERROR_SUCCESS;
}

}  // namespace win32
