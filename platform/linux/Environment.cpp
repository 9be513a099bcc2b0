/*
 * Looks up an environment variable by its UTF-16 name through the UTF-8 getenv and hands the value
 * back under the Win32 rules for buffer sizes.
 */
#include "platform/win32/Environment.h"

#include <cstdlib>
#include <string>

#include "platform/extras/TextEdges.h"
#include "platform/win32/LastError.h"

DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
  if (name == nullptr || name[0] == 0) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  const char* value = std::getenv(win32::Utf16ToUtf8(name).c_str());
  if (value == nullptr) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  std::u16string text = win32::Utf8ToUtf16(value);
  // The size includes the terminator: "abc" needs 4, so a size of 3 returns 4 and copies nothing,
  // while 4 copies it and returns 3.
  if (buffer == nullptr || text.size() >= size) return static_cast<DWORD>(text.size() + 1);
  text.copy(buffer, text.size());
  buffer[text.size()] = 0;
  // An empty value also returns 0; only the error code tells it from a missing variable.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(text.size());
}
