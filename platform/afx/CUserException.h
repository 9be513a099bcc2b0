// CUserException: an operation stopped by the user's input, after the user was told why (a
// data-exchange routine that found a value it cannot take). UpdateData catches it.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CException.h"

class AFX_API CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)

 public:
  CUserException() = default;
  ~CUserException() override;
  CUserException(const CUserException& other) = default;
};

// Throws a CUserException.
[[noreturn]] AFX_API void AfxThrowUserException();
