// Resolution of a GetProcAddress request against one module: a number (MAKEINTRESOURCE form)
// goes through the module's export table; a name goes through the table too when the module has
// one (only entries marked as bindable by name), and otherwise straight to the module's own
// symbols.
#pragma once

#include <string>

#include "platform/win32/WinTypes.h"

namespace win32 {

class ModuleImage;

// The address of the requested export, or null with the reason in *error.
void* LookUpExport(const ModuleImage& image, LPCSTR procName, std::string* error);

}  // namespace win32
