#include "platform/extras/CanonicalHostName.h"

#include <netdb.h>
#include <sys/socket.h>

#include <memory>

namespace win32 {
namespace {

struct AddressInfoFree {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

}  // namespace

std::string CanonicalHostName(const char* name) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address instead of one per socket type
  hints.ai_flags = AI_CANONNAME;
  addrinfo* raw = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &raw) != 0) return {};
  std::unique_ptr<addrinfo, AddressInfoFree> list(raw);
  if (!list || list->ai_canonname == nullptr) return {};
  return list->ai_canonname;
}

}  // namespace win32
