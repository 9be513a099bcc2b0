// CPtrList: a list of untyped pointers, which it does not own. See CList for the operations.
#pragma once

#include "platform/afx/CList.h"

class CPtrList : public CList<void*, void*> {
 public:
  using CList::CList;
};
