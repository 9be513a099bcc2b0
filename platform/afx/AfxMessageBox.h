// The class library's message boxes: a text, or a string of the resources by number, shown
// through the current application's DoMessageBox, so a module's box takes its style and caption
// from the module's application object; MessageBoxW directly when there is none.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/WinTypes.h"

// Shows `text` with the style `type` and help context `helpId`; returns the button pressed.
AFX_API int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

// Shows string `idPrompt`, found through the resource chain (an empty box when no module holds
// it). A help context of (UINT)-1 stands for the string number itself.
AFX_API int AfxMessageBox(UINT idPrompt, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
