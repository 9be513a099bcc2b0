/*
 * Sets fd_ to -1 before ::close runs, so repeated closes do nothing; assigning an object to itself
 * keeps its descriptor.
 */
#include "hostd/FileDescriptor.h"

#include <unistd.h>

namespace hostd {

FileDescriptor::~FileDescriptor() { Close(); }

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void FileDescriptor::Close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace hostd
