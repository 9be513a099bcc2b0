/*
 * Answers with the directory the build compiled in and takes only the forward slash as a
 * separator, so a backslash ends no directory here.
 */
#include "client/programcall/PcResourceDirectoryDefault.h"

#ifndef SENDREL_RESOURCE_DIR_DEFAULT
#error "SENDREL_RESOURCE_DIR_DEFAULT must name the built resource directory"
#endif

namespace programcall {

win32::WideString DefaultResourceDirectory() {
  return win32::Utf8ToUtf16(SENDREL_RESOURCE_DIR_DEFAULT);
}

bool IsDirectorySeparator(WCHAR ch) { return ch == _T('/'); }

WCHAR DirectorySeparator() { return _T('/'); }

}  // namespace programcall
