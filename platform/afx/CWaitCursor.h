// CWaitCursor: shows the wait cursor for the object's lifetime and brings back the cursor that
// was shown before, on every exit of its scope.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/win32/WindowTypes.h"

class AFX_API CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  // Shows the wait cursor again, after something (a message box) changed the cursor.
  void Restore();

 private:
  HCURSOR previous_;
};
