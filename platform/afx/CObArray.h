// CObArray: an array of CObject pointers, which it does not own. See CArray for the operations.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/win32/WinTypes.h"

class CObArray : public CArray<CObject*, CObject*> {
 public:
  using CArray::CArray;
};
