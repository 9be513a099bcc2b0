// One mapped shared object: the executable, or a module opened with the dynamic linker. It
// owns its mapping (closed when the object goes, which runs the module's static destructors)
// and finds symbols defined in the object itself, never in the libraries it depends on, so a
// module without an entry point or a table cannot lend one from a dependency.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/win32/WinTypes.h"

struct link_map;

namespace win32 {

class ModuleImage {
 public:
  // Maps the file with immediate binding and local symbols. Null on failure, with the dynamic
  // linker's reason in *error.
  static std::unique_ptr<ModuleImage> Open(const std::filesystem::path& file, std::string* error);

  // The running executable; lives until the process ends.
  static const ModuleImage& Executable();

  ~ModuleImage();
  ModuleImage(const ModuleImage&) = delete;
  ModuleImage& operator=(const ModuleImage&) = delete;

  // The handle under which the loader hands the image out. Two opens of the same file give the
  // same handle.
  HMODULE handle() const { return reinterpret_cast<HMODULE>(dl_); }

  // The full path of the file.
  const std::filesystem::path& path() const { return path_; }

  // The address of a symbol defined in this object, or null.
  void* FindOwnSymbol(const char* name) const;

 private:
  ModuleImage(void* dl, std::filesystem::path path, bool owned);

  void* dl_;
  link_map* map_ = nullptr;
  std::filesystem::path path_;
  bool owned_;
};

}  // namespace win32
