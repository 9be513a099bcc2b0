#include "platform/linux/ResourceIcons.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/win32/LastError.h"
#include "platform/linux/ModuleImage.h"
#include "platform/linux/ModuleLoader.h"
#include "platform/linux/ResourceLookup.h"
#include "platform/win32/Resources.h"

namespace win32 {
namespace {

class IconStore {
 public:
  static IconStore& Instance() {
    static IconStore* store = new IconStore();  // handles stay valid until the process ends
    return *store;
  }

  HICON Intern(const std::string& library, const SendrelIconEntry& entry) {
    std::lock_guard<std::mutex> guard(lock_);
    auto& slot = icons_[{library, entry.id}];
    if (slot == nullptr) slot = Copy(entry);
    return reinterpret_cast<HICON>(slot.get());
  }

  const IconImage* Find(HICON icon) {
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& [key, image] : icons_) {
      if (reinterpret_cast<HICON>(image.get()) == icon) return image.get();
    }
    return nullptr;
  }

 private:
  static std::unique_ptr<IconImage> Copy(const SendrelIconEntry& entry) {
    auto image = std::make_unique<IconImage>();
    image->width = entry.width;
    image->height = entry.height;
    if (entry.pixels != nullptr) {
      image->pixels.assign(entry.pixels, entry.pixels + std::size_t{entry.width} * entry.height);
    }
    if (entry.name != nullptr) image->name = entry.name;
    return image;
  }

  std::mutex lock_;
  std::map<std::pair<std::string, UINT>, std::unique_ptr<IconImage>> icons_;
};

std::string LibraryPath(HINSTANCE instance) {
  const ModuleImage* image = instance == nullptr ? &ModuleImage::Executable()
                                                 : ModuleLoader::Instance().Find(instance);
  return image != nullptr ? image->path().string() : std::string();
}

}  // namespace

const IconImage* IconImageOf(HICON icon) {
  return icon == nullptr ? nullptr : IconStore::Instance().Find(icon);
}

}  // namespace win32

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  auto number = win32::ResourceNumber(name);
  const SendrelIconEntry* entry = number ? win32::FindIconEntry(instance, *number) : nullptr;
  if (entry == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return win32::IconStore::Instance().Intern(win32::LibraryPath(instance), *entry);
}
