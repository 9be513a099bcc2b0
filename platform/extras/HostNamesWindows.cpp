// The Windows twin of HostNames.cpp: the same lookup through Winsock's GetAddrInfoW.
#include "platform/extras/HostNames.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
// clang-format off: Winsock must come before windows.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
// clang-format on

#include <memory>

#include "platform/extras/HostNamesLoopback.h"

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

std::wstring Wide(const char* text) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (size <= 0) return {};
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, result.data(), size);
  result.pop_back();  // the terminating null the count included
  return result;
}

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  result.pop_back();
  return result;
}

// The canonical name the resolver gives for the name; empty when it knows none.
std::string CanonicalName(const char* name) {
  const std::wstring wide = Wide(name);
  if (wide.empty() || !WinsockStarted()) return {};
  ADDRINFOW hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address instead of one per socket type
  hints.ai_flags = AI_CANONNAME;
  ADDRINFOW* raw = nullptr;
  if (GetAddrInfoW(wide.c_str(), nullptr, &hints, &raw) != 0) return {};
  std::unique_ptr<ADDRINFOW, AddressInfoFree> list(raw);
  if (!list || list->ai_canonname == nullptr) return {};
  return Utf8(list->ai_canonname);
}

}  // namespace

bool LookUpOfficialHostName(const char* name, std::string& official) {
  if (name == nullptr || *name == '\0') return false;
  if (std::string canonical = CanonicalName(name); !canonical.empty()) {
    official = std::move(canonical);
    return true;
  }
  if (IsLoopbackHostName(name)) {
    official = "localhost";
    return true;
  }
  return false;
}

}  // namespace win32
