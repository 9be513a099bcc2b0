// What the registry tells beyond the Windows API: why its store failed, in words.
#pragma once

#include <string>

namespace win32 {

// Why the registry store failed the last time a registry call of this thread used it, in words
// that name the store's file and the cause (the operating system's or SQLite's reason, or what
// is wrong with the file); empty when the store served that call. A call that answers
// ERROR_REGISTRY_CORRUPT or ERROR_REGISTRY_IO_FAILED failed because of the store.
std::string LastRegistryErrorText();

}  // namespace win32
