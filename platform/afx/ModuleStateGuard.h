// AFX_MAINTAIN_STATE2: a scoped switch of the thread's current module state. The constructor
// makes the given state current, the destructor brings back the one that was current before,
// on every exit of the scope, exceptions included. AFX_MANAGE_STATE declares one for the rest of
// the enclosing block; every entry point of a module that creates windows or reads resources
// opens with AFX_MANAGE_STATE(AfxGetStaticModuleState()).
#pragma once

#include "platform/afx/AfxExport.h"

struct AFX_MODULE_STATE;

class AFX_API AFX_MAINTAIN_STATE2 {
 public:
  // REQUIRES: `state` outlives this object.
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* previous_;
};

#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE2 _ctlState(state)
