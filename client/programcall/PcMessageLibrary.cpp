#include "client/programcall/PcMessageLibrary.h"

#include <cstdlib>

#include "client/programcall/Utf16Text.h"

#ifndef SENDREL_RESOURCE_DIR_DEFAULT
#error "SENDREL_RESOURCE_DIR_DEFAULT must name the built resource directory"
#endif

namespace programcall {

std::u16string ResourceDirectory() {
  const char* configured = std::getenv("SENDREL_RESOURCE_DIR");
  std::u16string directory =
      ToUtf16(configured != nullptr && configured[0] != 0 ? configured
                                                          : SENDREL_RESOURCE_DIR_DEFAULT);
  if (directory.empty() || directory.back() != u'/') directory += u'/';
  return directory;
}

}  // namespace programcall

const WCHAR* PcMessageLibraryDirectory() {
  thread_local std::u16string directory;
  directory = programcall::ResourceDirectory();
  return directory.c_str();
}
