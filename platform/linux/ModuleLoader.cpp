#include "platform/linux/ModuleLoader.h"

#include <algorithm>
#include <cctype>

#include "platform/win32/Modules.h"

namespace win32 {
namespace {

thread_local int mappingDepth = 0;

// Marks this thread as mapping a module for the lifetime of the object.
class MappingScope {
 public:
  MappingScope() { ++mappingDepth; }
  ~MappingScope() { --mappingDepth; }
  MappingScope(const MappingScope&) = delete;
  MappingScope& operator=(const MappingScope&) = delete;
};

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

ModuleLoader& ModuleLoader::Instance() {
  // Never destroyed: modules still loaded at exit stay mapped, as the process is ending anyway.
  static ModuleLoader* loader = new ModuleLoader();
  return *loader;
}

bool ModuleLoader::IsMapping() { return mappingDepth > 0; }

HMODULE ModuleLoader::Load(const std::filesystem::path& file, DWORD* errorCode,
                           std::string* error) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::unique_ptr<ModuleImage> image;
  {
    MappingScope mapping;
    image = ModuleImage::Open(file, error);
  }
  if (image == nullptr) {
    *errorCode = ERROR_MOD_NOT_FOUND;
    return nullptr;
  }
  HMODULE handle = image->handle();
  if (auto known = modules_.find(handle); known != modules_.end()) {
    ++known->second.loads;
    return handle;  // `image` drops the extra mapping reference it took
  }

  // Entered before its start-up runs, so a DllMain that loads the module again only counts.
  auto entered = modules_.emplace(handle, LoadedModule{std::move(image)}).first;
  const ModuleImage& started = *entered->second.image;
  if (!CallEntryPoint(started, DLL_PROCESS_ATTACH)) {
    *errorCode = ERROR_DLL_INIT_FAILED;
    *error = started.path().filename().string() +
             ": the module's start-up failed (DllMain refused the attach)";
    modules_.erase(handle);
    return nullptr;
  }
  return handle;
}

bool ModuleLoader::Release(HMODULE module) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto found = modules_.find(module);
  if (found == modules_.end()) return false;
  if (--found->second.loads > 0) return true;
  CallEntryPoint(*found->second.image, DLL_PROCESS_DETACH);
  // The detach may have loaded and released other modules; look the entry up afresh.
  modules_.erase(module);
  return true;
}

const ModuleImage* ModuleLoader::Find(HMODULE module) {
  const ModuleImage& executable = ModuleImage::Executable();
  if (module == executable.handle()) return &executable;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto found = modules_.find(module);
  return found == modules_.end() ? nullptr : found->second.image.get();
}

const ModuleImage* ModuleLoader::FindByFileName(const std::string& fileName) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (const auto& [handle, loaded] : modules_) {
    if (EqualIgnoringAsciiCase(loaded.image->path().filename().string(), fileName)) {
      return loaded.image.get();
    }
  }
  return nullptr;
}

const ModuleImage* ModuleLoader::FindByPath(const std::filesystem::path& path) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::error_code ignored;
  auto wanted = std::filesystem::absolute(path, ignored).lexically_normal();
  for (const auto& [handle, loaded] : modules_) {
    if (loaded.image->path() == wanted) return loaded.image.get();
  }
  return nullptr;
}

bool ModuleLoader::CallEntryPoint(const ModuleImage& image, DWORD reason) {
  auto entry = reinterpret_cast<DllMainFunction>(image.FindOwnSymbol("DllMain"));
  if (entry == nullptr) return true;  // a module without start-up code, such as a resource library
  try {
    return entry(image.handle(), reason, nullptr) != FALSE;
  } catch (...) {
    return false;  // an exception must not cross into the loader's caller
  }
}

}  // namespace win32
