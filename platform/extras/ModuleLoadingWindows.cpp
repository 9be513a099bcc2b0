// The module loader's extras over the real loader: the text of the last error as the system
// words it (the real loader has no outcome of its own to record), and whether an object lies
// in a DLL's image.
#include "platform/extras/ModuleLoading.h"

#include "platform/extras/TextEdges.h"
#include "platform/win32/Modules.h"

namespace win32 {

std::string LastModuleErrorText() {
  const DWORD error = GetLastError();
  if (error == ERROR_SUCCESS) return {};
  WCHAR* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  std::string words = length > 0 ? Utf16ToUtf8(WideStringView(text, length)) : std::string();
  LocalFree(text);
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' ')) {
    words.pop_back();
  }
  return "error " + std::to_string(error) + (words.empty() ? "" : ": " + words);
}

bool IsModuleInitialiserObject(const void* object) {
  HMODULE owner = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                              GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(object), &owner)) {
    return false;  // on the heap or the stack: made by the program at run time
  }
  return owner != GetModuleHandleW(nullptr);
}

}  // namespace win32
