// One open of a file behind a file handle: its descriptor, which holds the open's share-mode
// locks, and the access the open was granted. The descriptor closes, and the locks vanish, when
// the last user of the open lets go of it.
#pragma once

#include "platform/linux/UniqueFd.h"

namespace win32 {

class OpenFile {
 public:
  OpenFile(UniqueFd fd, bool canRead, bool canWrite)
      : fd_(std::move(fd)), canRead_(canRead), canWrite_(canWrite) {}

  int fd() const { return fd_.get(); }
  bool canRead() const { return canRead_; }
  bool canWrite() const { return canWrite_; }

 private:
  UniqueFd fd_;
  bool canRead_;
  bool canWrite_;
};

}  // namespace win32
