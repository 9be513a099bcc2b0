/*
 * Creates, reads and deletes the objects that carry a failure's reason as UTF-16 text. Creation
 * uses non-throwing new, so lack of memory becomes an answer.
 */
#include "client/core/CoreErrorHandle.h"

#include <new>

#include "client/programcall/TextBuffer.h"

void CoreErrorState::fail(std::string_view reason) {
  try {
    text_ = win32::Utf8ToUtf16(reason);
  } catch (const std::bad_alloc&) {
    // The reason is lost but the failure is not: CoreGetErrorText then answers non-zero, as for no
    // reason.
    text_.clear();
  }
}

int CoreCreateErrorHandle(CoreErrorHandle* out) {
  if (out == nullptr) return 1;
  *out = new (std::nothrow) CoreErrorState();
  return *out != nullptr ? 0 : 1;
}

int CoreDeleteErrorHandle(CoreErrorHandle handle) {
  if (handle == nullptr) return 1;
  delete handle;
  return 0;
}

int CoreGetErrorText(CoreErrorHandle handle, WCHAR* buffer, DWORD bufferBytes) {
  if (handle == nullptr || handle->text().empty()) return 1;
  return programcall::CopyToBuffer(handle->text(), buffer, bufferBytes) ? 0 : 1;
}
