// The process-wide table of loaded modules behind LoadLibraryW and FreeLibrary: each module is
// mapped once and counted per load; the first load calls its DllMain with the process attach,
// the last release with the process detach before the mapping is closed.
//
// One recursive lock serialises the table, as the Windows loader lock does: a DllMain may load
// or release further modules on the same thread.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/linux/ModuleImage.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

class ModuleLoader {
 public:
  // The one loader of the process.
  static ModuleLoader& Instance();

  // Loads the file (already resolved to a path) or counts one more load of it. Null on failure,
  // with *errorCode and *error set.
  HMODULE Load(const std::filesystem::path& file, DWORD* errorCode, std::string* error);

  // Drops one load; false when the handle is not a loaded module.
  bool Release(HMODULE module);

  // The image of a loaded module or of the executable, or null. The pointer of a module is valid
  // until its last release.
  const ModuleImage* Find(HMODULE module);

  // The first loaded module whose file name matches `fileName` ignoring ASCII case, or null.
  const ModuleImage* FindByFileName(const std::string& fileName);

  // The loaded module mapped from exactly this path, or null.
  const ModuleImage* FindByPath(const std::filesystem::path& path);

  // True while this thread maps a module, that is while the module's static initialisers run.
  static bool IsMapping();

 private:
  struct LoadedModule {
    std::unique_ptr<ModuleImage> image;
    int loads = 1;
  };

  ModuleLoader() = default;

  static bool CallEntryPoint(const ModuleImage& image, DWORD reason);

  std::recursive_mutex lock_;
  std::map<HMODULE, LoadedModule> modules_;
};

}  // namespace win32
