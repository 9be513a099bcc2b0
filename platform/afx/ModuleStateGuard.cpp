/*
 * Saves what AfxSetModuleState returns and passes it back on destruction, so guards nest.
 */
#include "platform/afx/ModuleStateGuard.h"

#include "platform/afx/ModuleState.h"

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state)
    : previous_(AfxSetModuleState(state)) {}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() { AfxSetModuleState(previous_); }
