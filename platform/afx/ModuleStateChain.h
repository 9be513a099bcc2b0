// The resource chain: the module states whose resources a look-up without a named module may
// reach. A module's start-up enters its state at the process attach and removes it at the
// detach. A look-up tries, in this order and each module once: the current state's resource
// module, the resource modules of the chained states in the order they were entered, and the
// executable's resource module.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/win32/WinTypes.h"

struct AFX_MODULE_STATE;

// Enters the state at the end of the chain; a state already in it stays where it is.
AFX_API void AfxAddModuleToResourceChain(AFX_MODULE_STATE* state);

// Takes the state out of the chain; a state not in it is ignored.
AFX_API void AfxRemoveModuleFromResourceChain(AFX_MODULE_STATE* state);

// The first module of the search order that holds resource `name` of `type`
// (see FindResourceW); the current resource module when none does.
AFX_API HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);

// The first module of the search order that holds string `id`; the current resource module
// when none does.
AFX_API HINSTANCE AfxFindStringResourceHandle(UINT id);

// Loads string `id` from the module AfxFindStringResourceHandle names, with the buffer rules of
// LoadStringW; returns the characters copied, 0 when no module holds the string.
AFX_API int AfxLoadString(UINT id, LPTSTR buffer, UINT bufferMax);
