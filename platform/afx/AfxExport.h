// The mark that keeps a framework class visible to the modules that use it. The module builds
// with hidden symbols by default; a framework class it derives from or calls must still resolve
// in the framework's shared library, vtable and run-time class information included.
#pragma once

#include "platform/extras/ModuleExports.h"

#define AFX_API SENDREL_EXPORT
