#include "client/programcall/PcMessageLibrary.h"

#include <vector>

#include "client/programcall/Utf16Text.h"
#include "platform/win32/Environment.h"

#ifndef SENDREL_RESOURCE_DIR_DEFAULT
#error "SENDREL_RESOURCE_DIR_DEFAULT must name the built resource directory"
#endif

namespace programcall {

namespace {

// The value of an environment variable; empty when it is not set.
std::u16string EnvironmentValue(LPCWSTR name) {
  DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
  if (needed == 0) return {};
  std::vector<WCHAR> value(needed);
  DWORD copied = GetEnvironmentVariableW(name, value.data(), needed);
  if (copied == 0 || copied >= needed) return {};
  return std::u16string(value.data(), copied);
}

}  // namespace

std::u16string ResourceDirectory() {
  std::u16string directory = EnvironmentValue(u"SENDREL_RESOURCE_DIR");
  if (directory.empty()) directory = ToUtf16(SENDREL_RESOURCE_DIR_DEFAULT);
  if (directory.empty() || directory.back() != u'/') directory += u'/';
  return directory;
}

}  // namespace programcall

const WCHAR* PcMessageLibraryDirectory() {
  thread_local std::u16string directory;
  directory = programcall::ResourceDirectory();
  return directory.c_str();
}
