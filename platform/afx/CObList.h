// CObList: a list of CObject pointers, which it does not own (removing an element does not
// delete the object). See CList for the operations.
#pragma once

#include "platform/afx/CList.h"

class CObList : public CList<CObject*, CObject*> {
 public:
  using CList::CList;
};
