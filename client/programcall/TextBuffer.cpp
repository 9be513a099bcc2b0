#include "client/programcall/TextBuffer.h"

namespace programcall {

bool CopyToBuffer(win32::WideStringView text, WCHAR* buffer, DWORD bufferBytes) {
  const SIZE_T capacity = bufferBytes / sizeof(WCHAR);
  if (buffer == nullptr || capacity == 0) return false;
  win32::WideCopy(buffer, capacity, text);  // a cut text is what the caller's buffer can take
  return true;
}

}  // namespace programcall
