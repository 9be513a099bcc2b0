// CStringList: a list of CString values, copied in and out. See CList for the operations.
#pragma once

#include "platform/afx/CList.h"
#include "platform/afx/CString.h"

class CStringList : public CList<CString, const CString&> {
 public:
  using CList::CList;
};
