// The application lock that objects handed out to other modules take (the pages a console
// holds): while any is held the module must stay loaded. It is the current module state's
// lock count (AfxLockApp in platform/afx/ModuleState.h), so call these with the module's own
// state current.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/win32/WinTypes.h"

AFX_API void AfxOleLockApp();
// Unlocking without a lock does nothing.
AFX_API void AfxOleUnlockApp();
// TRUE when the current module holds no locks.
AFX_API BOOL AfxOleCanExitApp();
