// CStatic: the window object of a "Static" control.
#pragma once

#include "platform/afx/CWnd.h"

class AFX_API CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  CStatic() = default;
  ~CStatic() override;
};
