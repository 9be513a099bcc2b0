/*
 * Reaches a module's resources by calling the function it exports for them and parsing the
 * returned bytes on each call. FindResourceData builds on ResourceImageOf and hands the same error
 * slot to both steps.
 */
#include "platform/linux/ResourceModule.h"

#include "platform/extras/ResourceImage.h"
#include "platform/linux/ModuleImage.h"
#include "platform/linux/ModuleLoader.h"
#include "platform/win32/Resources.h"

namespace win32 {

std::optional<ResourceImage> ResourceImageOf(HMODULE module, DWORD* error) {
  const ModuleImage* image =
      module == nullptr ? &ModuleImage::Executable() : ModuleLoader::Instance().Find(module);
  auto exported = image == nullptr ? nullptr
                                   : reinterpret_cast<SendrelResourceImageFunction>(
                                         image->FindOwnSymbol(kSendrelResourceImageSymbol));
  std::optional<ResourceImage> resources;
  if (exported != nullptr) {
    SendrelResourceBytes bytes = exported();
    if (bytes.data != nullptr) resources = ResourceImage::Read({bytes.data, bytes.size});
  }
  // A null image, a missing export, null data and bytes that Read rejects all end here; on success
  // *error is left untouched.
  if (!resources) *error = ERROR_RESOURCE_DATA_NOT_FOUND;
  return resources;
}

std::optional<std::span<const BYTE>> FindResourceData(HMODULE module, const ResourceName& type,
                                                      const ResourceName& name, DWORD* error) {
  auto image = ResourceImageOf(module, error);
  if (!image) return std::nullopt;
  const ResourceEntry* entry = image->Find(type, name, error);
  if (entry == nullptr) return std::nullopt;
  // The parsed image ends with this call, so the span must view bytes that outlive it.
  return entry->data;
}

}  // namespace win32
