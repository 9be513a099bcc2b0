#include "client/programcall/PcMessageLibrary.h"

#include <vector>

#include "client/programcall/PcResourceDirectoryDefault.h"
#include "platform/win32/Environment.h"
#include "platform/win32/Modules.h"

namespace programcall {

namespace {

// The value of an environment variable; empty when it is not set.
win32::WideString EnvironmentValue(LPCWSTR name) {
  DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
  if (needed == 0) return {};
  std::vector<WCHAR> value(needed);
  DWORD copied = GetEnvironmentVariableW(name, value.data(), needed);
  if (copied == 0 || copied >= needed) return {};
  return win32::WideString(value.data(), copied);
}

}  // namespace

win32::WideString ResourceDirectory() {
  win32::WideString directory = EnvironmentValue(_T("SENDREL_RESOURCE_DIR"));
  if (directory.empty()) directory = DefaultResourceDirectory();
  // An unknown directory stays empty: a lone separator would name the root of the drive.
  if (!directory.empty() && !IsDirectorySeparator(directory.back())) {
    directory += DirectorySeparator();
  }
  return directory;
}

HMODULE LoadMessageLibrary(const WCHAR* fileName) {
  const win32::WideString directory = ResourceDirectory();
  if (directory.empty()) return nullptr;
  return LoadLibraryW((directory + fileName).c_str());
}

}  // namespace programcall

const WCHAR* PcMessageLibraryDirectory() {
  thread_local win32::WideString directory;
  directory = programcall::ResourceDirectory();
  return directory.c_str();
}
