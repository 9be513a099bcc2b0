// CWordArray: an array of 16-bit unsigned values. See CArray for the operations.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/win32/WinTypes.h"

class CWordArray : public CArray<WORD, WORD> {
 public:
  using CArray::CArray;
};
