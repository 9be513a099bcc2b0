/*
 * Wraps handles of the dynamic linker, for opened files and for the running program. Each image
 * remembers its link map when it is built, and symbol lookups compare against it to turn away
 * addresses found in other objects. Opened images close their handle on destruction; the
 * executable's image does not.
 */
#include "platform/linux/ModuleImage.h"

#include <dlfcn.h>
#include <link.h>

#include <system_error>

namespace win32 {

std::unique_ptr<ModuleImage> ModuleImage::Open(const std::filesystem::path& file,
                                               std::string* error) {
  // A name without a slash would send the dynamic linker through its own search path.
  std::filesystem::path target = file.has_parent_path() ? file : std::filesystem::path(".") / file;
  void* dl = dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (dl == nullptr) {
    const char* reason = dlerror();
    *error = reason != nullptr ? reason : "the dynamic linker refused " + target.string();
    return nullptr;
  }
  std::error_code ignored;
  // Made absolute and normalised, the form ModuleLoader::FindByPath builds before comparing:
  // "./a/../b.so" opened in /x is kept as "/x/b.so".
  std::filesystem::path absolute = std::filesystem::absolute(target, ignored).lexically_normal();
  return std::unique_ptr<ModuleImage>(new ModuleImage(dl, absolute, true));
}

const ModuleImage& ModuleImage::Executable() {
  static const ModuleImage* executable = [] {
    std::error_code ignored;
    // If the link cannot be read the path is empty, which SearchFolders checks for.
    auto path = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return new ModuleImage(dlopen(nullptr, RTLD_NOW), path, false);
  }();
  return *executable;
}

ModuleImage::ModuleImage(void* dl, std::filesystem::path path, bool owned)
    : dl_(dl), path_(std::move(path)), owned_(owned) {
  // Without a link map FindOwnSymbol cannot prove where a symbol lives, so it answers null for
  // every name.
  if (dlinfo(dl_, RTLD_DI_LINKMAP, &map_) != 0) map_ = nullptr;
}

ModuleImage::~ModuleImage() {
  if (owned_ && dl_ != nullptr) dlclose(dl_);
}

void* ModuleImage::FindOwnSymbol(const char* name) const {
  if (name == nullptr || map_ == nullptr) return nullptr;
  dlerror();
  // dlsym on a handle searches the module's dependencies too. dladdr1 then reports which object
  // holds the address, and one from a dependency is dropped.
  void* address = dlsym(dl_, name);
  if (address == nullptr) return nullptr;
  Dl_info info;
  link_map* owner = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0) {
    return nullptr;
  }
  return owner == map_ ? address : nullptr;
}

}  // namespace win32
