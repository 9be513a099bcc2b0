/*
 * Implements the Windows resource calls over a module's parsed image. FindResourceW returns the
 * address of an entry's header as the HRSRC; LoadResource and SizeofResource parse the image again
 * and have EntryOf map that address back to its entry.
 */
#include "platform/win32/Resources.h"

#include "platform/linux/ResourceModule.h"
#include "platform/win32/LastError.h"

namespace {

// The entry an HRSRC of the module stands for, or null with the error set.
const win32::ResourceEntry* EntryOf(const win32::ResourceImage* image, HRSRC resource) {
  const win32::ResourceEntry* entry =
      image != nullptr && resource != nullptr ? image->EntryAt(resource) : nullptr;
  if (entry == nullptr) SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
  return entry;
}

}  // namespace

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  DWORD error = 0;
  auto image = win32::ResourceImageOf(module, &error);
  if (!image) {
    SetLastError(error);
    return nullptr;
  }
  auto wantedType = win32::ResourceNameOf(type);
  auto wantedName = win32::ResourceNameOf(name);
  const win32::ResourceEntry* entry = nullptr;
  // The type is judged before the name, so when both are malformed the caller sees the type error.
  if (!wantedType) {
    error = ERROR_RESOURCE_TYPE_NOT_FOUND;
  } else if (!wantedName) {
    error = ERROR_RESOURCE_NAME_NOT_FOUND;
  } else {
    entry = image->Find(*wantedType, *wantedName, &error);
  }
  if (entry == nullptr) {
    SetLastError(error);
    return nullptr;
  }
  // The handle is made from the header address, not from `entry`, because the parsed image ends
  // with this call.
  return reinterpret_cast<HRSRC>(const_cast<BYTE*>(entry->header));
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  DWORD error = 0;
  auto image = win32::ResourceImageOf(module, &error);
  // The local `error` is not passed on: EntryOf sets the last error itself, for a missing image as
  // well as an unknown handle.
  const win32::ResourceEntry* entry = EntryOf(image ? &*image : nullptr, resource);
  return entry != nullptr ? const_cast<BYTE*>(entry->data.data()) : nullptr;
}

// LoadResource already returns the address of the data, so there is nothing left to lock.
LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  DWORD error = 0;
  auto image = win32::ResourceImageOf(module, &error);
  const win32::ResourceEntry* entry = EntryOf(image ? &*image : nullptr, resource);
  return entry != nullptr ? static_cast<DWORD>(entry->data.size()) : 0;
}
