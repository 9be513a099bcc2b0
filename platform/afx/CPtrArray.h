// CPtrArray: an array of untyped pointers, which it does not own. See CArray for the operations.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/win32/WinTypes.h"

class CPtrArray : public CArray<void*, void*> {
 public:
  using CArray::CArray;
};
