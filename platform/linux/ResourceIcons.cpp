/*
 * Implements the Win32 icon calls: LoadImageW checks the request, LoadIconPicture finds, decodes
 * and resizes the best image, and IconStore keeps the result and gives out a handle. A handle is
 * the address of the stored IconImage; look-ups compare it with known addresses and do not
 * dereference what the caller passed. Shared icons stay in a map by key, the others in a map by
 * handle until DestroyIcon. One mutex guards both maps.
 */
#include "platform/linux/ResourceIcons.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/linux/ModuleImage.h"
#include "platform/linux/ModuleLoader.h"
#include "platform/linux/ResourceIconDirectory.h"
#include "platform/linux/ResourceModule.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Resources.h"

namespace win32 {
namespace {

constexpr int kStandardIconSize = 32;  // SM_CXICON and SM_CYICON at the standard resolution

// What a shared icon is known by: the module file, the resource name, the size.
using SharedIconKey = std::tuple<std::string, int, ResourceText, UINT, UINT>;

class IconStore {
 public:
  static IconStore& Instance() {
    static IconStore* store = new IconStore();  // shared handles stay valid until the process ends
    return *store;
  }

  // The first picture stored under a key wins: a later load with the same key drops its own copy
  // and gets the earlier handle.
  HICON Share(const SharedIconKey& key, IconImage image) {
    std::lock_guard<std::mutex> guard(lock_);
    auto& slot = shared_[key];
    if (slot == nullptr) slot = std::make_unique<IconImage>(std::move(image));
    return HandleOf(*slot);
  }

  HICON Own(IconImage image) {
    std::lock_guard<std::mutex> guard(lock_);
    auto owned = std::make_unique<IconImage>(std::move(image));
    // Moving the unique_ptr into the map does not move the IconImage itself, so the address taken
    // here stays valid as handle and key.
    HICON handle = HandleOf(*owned);
    owned_[handle] = std::move(owned);
    return handle;
  }

  // Shared icons are ordered by key, not by handle, hence the walk. The pointer is used after the
  // lock is released; for an owned icon it holds only until DestroyIcon.
  const IconImage* Find(HICON icon) {
    std::lock_guard<std::mutex> guard(lock_);
    if (auto found = owned_.find(icon); found != owned_.end()) return found->second.get();
    for (const auto& [key, image] : shared_) {
      if (HandleOf(*image) == icon) return image.get();
    }
    return nullptr;
  }

  // Frees an owned icon; true also for a shared one, which stays.
  bool Destroy(HICON icon) {
    std::lock_guard<std::mutex> guard(lock_);
    if (owned_.erase(icon) != 0) return true;
    for (const auto& [key, image] : shared_) {
      if (HandleOf(*image) == icon) return true;
    }
    return false;
  }

 private:
  static HICON HandleOf(const IconImage& image) {
    return reinterpret_cast<HICON>(const_cast<IconImage*>(&image));
  }

  std::mutex lock_;
  std::map<SharedIconKey, std::unique_ptr<IconImage>> shared_;
  std::map<HICON, std::unique_ptr<IconImage>> owned_;
};

// An instance the loader does not find gives an empty string, which then serves as the module part
// of the key.
std::string ModuleFile(HINSTANCE instance) {
  const ModuleImage* image = ModuleLoader::Instance().Find(instance);
  return image != nullptr ? image->path().string() : std::string();
}

// The picture of icon `name` of the module for a requested size (0: see LoadImageW), or
// nothing with the error set.
std::optional<IconImage> LoadIconPicture(HINSTANCE instance, const ResourceName& name, int width,
                                         int height, UINT flags) {
  DWORD error = 0;
  auto directoryData = FindResourceData(instance, *ResourceNameOf(RT_GROUP_ICON), name, &error);
  if (!directoryData) {
    SetLastError(error);
    return std::nullopt;
  }
  auto directory = ReadIconDirectory(*directoryData);
  if (!directory) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return std::nullopt;
  }
  // A side of 0 is matched as 32 here whether or not LR_DEFAULTSIZE is set; the flag matters only
  // for the final size below.
  const IconDirectoryEntry& best = BestIconEntry(*directory, width != 0 ? width : kStandardIconSize,
                                                 height != 0 ? height : kStandardIconSize);
  auto imageData = FindResourceData(instance, *ResourceNameOf(RT_ICON),
                                    ResourceName::Number(best.iconId), &error);
  auto picture = imageData ? ReadIconBitmap(*imageData) : std::nullopt;
  if (!picture) {
    // A missing RT_ICON keeps the error of its look-up, while one that was found but could not be
    // decoded gets a code of its own.
    SetLastError(imageData ? ERROR_RESOURCE_DATA_NOT_FOUND : error);
    return std::nullopt;
  }
  const bool standardSize = (flags & LR_DEFAULTSIZE) != 0;
  // Each side is settled separately. If the chosen image is 48 x 48 and 0 x 0 was asked, the
  // result is 32 x 32 with LR_DEFAULTSIZE and 48 x 48 without it.
  auto sizeOf = [&](int asked, UINT own) {
    return asked != 0 ? static_cast<UINT>(asked) : standardSize ? kStandardIconSize : own;
  };
  return StretchIcon(*picture, sizeOf(width, picture->width), sizeOf(height, picture->height));
}

}  // namespace

const IconImage* IconImageOf(HICON icon) {
  return icon == nullptr ? nullptr : IconStore::Instance().Find(icon);
}

}  // namespace win32

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags) {
  if (type != IMAGE_ICON || (flags & LR_LOADFROMFILE) != 0) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  auto resourceName = win32::ResourceNameOf(name);
  if (instance == nullptr || !resourceName || width < 0 || height < 0) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto picture = win32::LoadIconPicture(instance, *resourceName, width, height, flags);
  if (!picture) return nullptr;
  win32::IconStore& store = win32::IconStore::Instance();
  if ((flags & LR_SHARED) == 0) return store.Own(std::move(*picture));
  // The key holds the final size, not the one asked for, so 0 x 0 with LR_DEFAULTSIZE and a plain
  // 32 x 32 share one handle. The picture must therefore be loaded before the key can be built.
  // The -1 marks a name without an ordinal.
  win32::SharedIconKey key{win32::ModuleFile(instance), resourceName->ordinal.value_or(-1),
                           resourceName->text, picture->width, picture->height};
  return store.Share(key, std::move(*picture));
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  return static_cast<HICON>(
      LoadImageW(instance, name, IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE));
}

// For a shared icon this reports success and leaves the picture in place, so its handle can still
// be used.
BOOL DestroyIcon(HICON icon) {
  if (icon == nullptr || !win32::IconStore::Instance().Destroy(icon)) {
    SetLastError(ERROR_INVALID_ICON_HANDLE);
    return FALSE;
  }
  return TRUE;
}
