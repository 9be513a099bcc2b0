#include "client/programcall/PcResourceDirectoryDefault.h"

#include <vector>

#include "platform/win32/Modules.h"

namespace programcall {
namespace {

// The folder of the DLL this code lives in, with its final backslash; empty if unknown.
win32::WideString FolderOfThisLibrary() {
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                              GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&DefaultResourceDirectory), &self)) {
    return {};
  }
  std::vector<WCHAR> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      win32::WideString file(path.data(), length);
      const std::size_t slash = file.find_last_of(_T("\\/"));
      return slash == win32::WideString::npos ? win32::WideString() : file.substr(0, slash + 1);
    }
    path.resize(path.size() * 2);  // a long path: try again with room for it
  }
}

}  // namespace

win32::WideString DefaultResourceDirectory() {
  const win32::WideString folder = FolderOfThisLibrary();
  return folder.empty() ? folder : folder + _T("mri\\");
}

bool IsDirectorySeparator(WCHAR ch) { return ch == _T('\\') || ch == _T('/'); }

WCHAR DirectorySeparator() { return _T('\\'); }

}  // namespace programcall
