/*
 * Forwards to the module state's lock count, keeping none here.
 */
#include "platform/afx/AfxOleLock.h"

#include "platform/afx/ModuleState.h"

void AfxOleLockApp() { AfxLockApp(); }

void AfxOleUnlockApp() { AfxUnlockApp(); }

BOOL AfxOleCanExitApp() { return AfxCanExitApp(); }
