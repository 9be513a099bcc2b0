/*
 * Looks the directory up anew on each call and copies it out. A caller can ask with a null buffer,
 * allocate the reported length plus one and call again.
 */
#include "client/core/CoreResourceDirectory.h"

#include <cstring>
#include <new>
#include <string>

#include "client/programcall/PcMessageLibrary.h"
#include "platform/extras/TextEdges.h"

int CoreGetResourceDirectory(int reserved, WCHAR* buffer, DWORD bufferChars, DWORD* lengthOut,
                             int reserved2) {
  try {
    const win32::WideString directory = programcall::ResourceDirectory();
    if (directory.empty()) {
      if (lengthOut != nullptr) *lengthOut = 0;
      return 1;
    }
    const auto length = static_cast<DWORD>(directory.size());
    if (lengthOut != nullptr) *lengthOut = length;
    // Equal is too small, as the terminator needs a place: 20 characters take a buffer of 21.
    if (buffer == nullptr || bufferChars <= length) return 1;
    std::memcpy(buffer, directory.c_str(), (directory.size() + 1) * sizeof(WCHAR));
    return 0;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}
