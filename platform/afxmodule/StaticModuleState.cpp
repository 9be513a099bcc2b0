/*
 * Builds the state on the first call and returns that same object afterwards.
 */
#include "platform/afxmodule/StaticModuleState.h"

AFX_MODULE_STATE* AfxGetStaticModuleState() {
  static AFX_MODULE_STATE moduleState(TRUE);
  return &moduleState;
}
