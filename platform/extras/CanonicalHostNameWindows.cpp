#include "platform/extras/CanonicalHostName.h"

// Winsock must come before windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <memory>

#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

struct AddressInfoFree {
  void operator()(ADDRINFOW* list) const { FreeAddrInfoW(list); }
};

// Winsock answers nothing before WSAStartup; a lookup may come at any time of the run, so it
// is started once and left running until the process ends.
bool WinsockStarted() {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return started;
}

}  // namespace

std::string CanonicalHostName(const char* name) {
  const std::optional<WideString> wide = Utf8ToUtf16Strict(name);
  if (!wide || wide->empty() || !WinsockStarted()) return {};
  ADDRINFOW hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address instead of one per socket type
  hints.ai_flags = AI_CANONNAME;
  ADDRINFOW* raw = nullptr;
  if (GetAddrInfoW(wide->c_str(), nullptr, &hints, &raw) != 0) return {};
  std::unique_ptr<ADDRINFOW, AddressInfoFree> list(raw);
  if (!list || list->ai_canonname == nullptr) return {};
  return Utf16ToUtf8(list->ai_canonname);
}

}  // namespace win32
