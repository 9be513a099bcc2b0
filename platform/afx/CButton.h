// CButton: the window object of a "Button" control (push buttons, check boxes, radio buttons).
#pragma once

#include "platform/afx/CWnd.h"

class AFX_API CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  CButton() = default;
  ~CButton() override;

  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetState() const;
  // The button's BS_ type and style bits; SetButtonStyle changes them (BS_DEFPUSHBUTTON or
  // BS_PUSHBUTTON for a push button).
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};
