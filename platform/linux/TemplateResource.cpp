/*
 * Looks up a dialog or menu template in a module and returns a view of its bytes. Both public
 * functions share TemplateBytes and differ in the resource type. The span points at the locked
 * resource rather than a copy, so it must not outlive the loaded module.
 */
#include "platform/linux/TemplateResource.h"

#include "platform/win32/LastError.h"
#include "platform/win32/Resources.h"

namespace win32 {
namespace {

std::optional<std::span<const BYTE>> TemplateBytes(HINSTANCE instance, LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(instance, name, type);
  if (found == nullptr) return std::nullopt;
  auto* data = static_cast<const BYTE*>(LockResource(LoadResource(instance, found)));
  DWORD size = SizeofResource(instance, found);
  // A resource that is found but has no bytes counts as absent, so a returned span is not empty.
  if (data == nullptr || size == 0) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return std::nullopt;
  }
  return std::span<const BYTE>(data, size);
}

}  // namespace

std::optional<std::span<const BYTE>> DialogTemplateBytes(HINSTANCE instance, LPCWSTR name) {
  return TemplateBytes(instance, name, RT_DIALOG);
}

std::optional<std::span<const BYTE>> MenuTemplateBytes(HINSTANCE instance, LPCWSTR name) {
  return TemplateBytes(instance, name, RT_MENU);
}

}  // namespace win32
