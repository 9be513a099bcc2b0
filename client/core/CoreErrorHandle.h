// Error handles of the client core library: an object the caller makes once and passes to the
// host-text operations, which leave the reason of their last failure in it.
#pragma once

#include <string>
#include <string_view>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

class CoreErrorState {
 public:
  // Records the reason (UTF-8) of a failure, replacing an earlier one.
  void fail(std::string_view reason);
  void clear() { text_.clear(); }
  // The last failure's reason; empty after a success.
  const win32::WideString& text() const { return text_; }

 private:
  win32::WideString text_;
};

using CoreErrorHandle = CoreErrorState*;

// Makes an error handle; 0 on success, non-zero (with *out null) when it cannot be allocated.
int CoreCreateErrorHandle(CoreErrorHandle* out);

// Deletes an error handle; 0 on success, non-zero for a null handle.
int CoreDeleteErrorHandle(CoreErrorHandle handle);

// Copies the handle's last failure reason, zero-terminated and truncated to the buffer; 0 when
// a reason was copied, non-zero when there is none or the buffer cannot hold the terminator.
int CoreGetErrorText(CoreErrorHandle handle, WCHAR* buffer, DWORD bufferBytes);
