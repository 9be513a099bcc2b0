#include "platform/extras/HostNames.h"

#include <netdb.h>
#include <sys/socket.h>

#include <memory>
#include <string_view>

namespace win32 {
namespace {

struct AddressInfoFree {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

bool IsLoopbackName(std::string_view name) {
  auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    }
    return true;
  };
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);  // the absolute form
  constexpr std::string_view kLocalhost = "localhost";
  if (equalsIgnoringCase(name, kLocalhost)) return true;
  return name.size() > kLocalhost.size() + 1 &&
         name[name.size() - kLocalhost.size() - 1] == '.' &&
         equalsIgnoringCase(name.substr(name.size() - kLocalhost.size()), kLocalhost);
}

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
  if (IsLoopbackName(name)) {
    official = "localhost";
    return true;
  }
  return false;
}

}  // namespace win32
