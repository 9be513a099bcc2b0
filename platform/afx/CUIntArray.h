// CUIntArray: an array of unsigned ints. See CArray for the operations.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/win32/WinTypes.h"

class CUIntArray : public CArray<UINT, UINT> {
 public:
  using CArray::CArray;
};
