// CDWordArray: an array of 32-bit unsigned values. See CArray for the operations.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/win32/WinTypes.h"

class CDWordArray : public CArray<DWORD, DWORD> {
 public:
  using CArray::CArray;
};
