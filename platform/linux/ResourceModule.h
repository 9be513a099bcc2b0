// Where the resources of a module come from: the .res image its SendrelResourceImage export
// hands out (platform/extras/ResourceImage.h), read afresh at every look-up so nothing outlives
// a module that is released. Used by the functions of platform/win32/Resources.h.
#pragma once

#include <optional>
#include <span>

#include "platform/linux/ResourceImage.h"
#include "platform/linux/ResourceName.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

// The resource image of the module (the executable's for a null handle). Nothing with
// ERROR_RESOURCE_DATA_NOT_FOUND in *error when the module is not loaded, exports no image or
// its image is damaged.
std::optional<ResourceImage> ResourceImageOf(HMODULE module, DWORD* error);

// The data of the resource `name` of `type` in the module, found as FindResourceW finds it.
// Nothing on failure, with the Windows error in *error.
std::optional<std::span<const BYTE>> FindResourceData(HMODULE module, const ResourceName& type,
                                                      const ResourceName& name, DWORD* error);

}  // namespace win32
