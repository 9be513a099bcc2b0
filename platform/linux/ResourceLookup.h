// Finding one resource of a module: the module's resource table (the executable's for a null
// handle), the entry of a given kind and number, and the numeric form of a resource name
// (MAKEINTRESOURCE, or a "#123" text). Used by the resource functions of Resources.h; the
// entries returned live as long as their module stays loaded.
#pragma once

#include <optional>

#include "platform/extras/ResourceTable.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

// The resource table of the module, or null when it is not loaded or carries no resources.
const SendrelResourceTable* ResourceTableOf(HINSTANCE module);

// The number a resource name stands for, or nothing for a name that is not numeric.
std::optional<UINT> ResourceNumber(LPCWSTR name);

// The entry with this id in the module's table, or null.
const SendrelStringEntry* FindStringEntry(HINSTANCE module, UINT id);
const SendrelIconEntry* FindIconEntry(HINSTANCE module, UINT id);
const SendrelDialogEntry* FindDialogEntry(HINSTANCE module, UINT id);
const SendrelMenuEntry* FindMenuEntry(HINSTANCE module, UINT id);

}  // namespace win32
