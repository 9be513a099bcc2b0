// CRuntimeClass: the run-time class information of a CObject-derived class, one constant
// record per class that names it and links to its base class, so that code can ask what an
// object is (IsKindOf) without the C++ run-time type information.
#pragma once

#include "platform/afx/AfxExport.h"

struct AFX_API CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  const CRuntimeClass* m_pBaseClass;  // null for CObject, the root

  // True when this class is base or derives from it, through any number of steps.
  bool IsDerivedFrom(const CRuntimeClass* base) const;
};
