// The temporary window object FromHandle makes for a window without a permanent one: its
// class follows the window class, as the class library's does for the standard controls
// ("Static": CStatic, "Button": CButton, "Edit": CEdit, "ComboBox": CComboBox,
// "SysListView32": CListCtrl; any other class: CWnd).
#pragma once

#include <memory>

#include "platform/afx/AfxExport.h"
#include "platform/win32/WindowTypes.h"

class CWnd;

// A new object with m_hWnd set to `window`, not entered in any map.
AFX_API std::unique_ptr<CWnd> AfxNewTemporaryWindow(HWND window);
