#include "platform/extras/HostNames.h"

#include <netdb.h>
#include <sys/socket.h>

#include <memory>

#include "platform/extras/HostNamesLoopback.h"

namespace win32 {
namespace {

struct AddressInfoFree {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

}  // namespace

bool LookUpOfficialHostName(const char* name, std::string& official) {
  if (name == nullptr || *name == '\0') return false;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address instead of one per socket type
  hints.ai_flags = AI_CANONNAME;
  addrinfo* raw = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &raw) == 0) {
    std::unique_ptr<addrinfo, AddressInfoFree> list(raw);
    if (list && list->ai_canonname != nullptr && *list->ai_canonname != '\0') {
      official = list->ai_canonname;
      return true;
    }
  }
  if (IsLoopbackHostName(name)) {
    official = "localhost";
    return true;
  }
  return false;
}

}  // namespace win32
