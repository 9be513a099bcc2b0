// The caller's text buffers of the component's interface: sized in bytes, as its functions take
// them, and always given a zero-terminated text cut to fit. Safe from any thread.
#pragma once

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace programcall {

// Copies text into a zero-terminated buffer of bufferBytes bytes, truncating it to the buffer.
// Returns false, writing nothing, when the buffer cannot even hold the terminator.
bool CopyToBuffer(win32::WideStringView text, WCHAR* buffer, DWORD bufferBytes);

}  // namespace programcall
