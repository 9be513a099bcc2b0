// CException: the base of the class library's exceptions.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CObject.h"

class AFX_API CException : public CObject {
  DECLARE_DYNAMIC(CException)

 public:
  CException() = default;
  ~CException() override;
  CException(const CException&) : CObject() {}
};
