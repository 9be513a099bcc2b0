// Where LoadLibraryW finds the file of a module name. A name with a path separator ("/" or "\")
// is a path: one that begins with a drive is a file of that drive (WindowsPaths.h), reached
// through real folders only; any other is a path of this machine, as the folders the system is
// installed in are, and used as it stands. A bare file name is searched, by its exact spelling, in the folder of
// the running executable and then in each folder of $SENDREL_LIBRARY_PATH (separated by ':';
// empty entries are skipped).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace win32 {

// The file to map for `name`, or an empty path with the reason in *error.
std::filesystem::path FindModuleFile(std::u16string_view name, std::string* error);

}  // namespace win32
