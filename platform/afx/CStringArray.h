// CStringArray: an array of CString values, copied in and out. See CArray for the operations.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/afx/CString.h"

class CStringArray : public CArray<CString, const CString&> {
 public:
  using CArray::CArray;
};
