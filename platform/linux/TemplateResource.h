// The bytes of a dialog or menu template among a module's resources, found as Windows finds
// them (FindResourceW, LoadResource, LockResource) and bounded by the resource's size.
#pragma once

#include <optional>
#include <span>

#include "platform/win32/WindowTypes.h"

namespace win32 {

// The RT_DIALOG or RT_MENU resource `name` of the module; nothing (with the last error set)
// when it has none.
std::optional<std::span<const BYTE>> DialogTemplateBytes(HINSTANCE instance, LPCWSTR name);
std::optional<std::span<const BYTE>> MenuTemplateBytes(HINSTANCE instance, LPCWSTR name);

}  // namespace win32
