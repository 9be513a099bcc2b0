// Data exchange routines: each moves one control's value into a member (when
// m_bSaveAndValidate is TRUE) or the member into the control, for use in DoDataExchange. A
// value the member cannot take is reported to the user with the class library's own prompt
// (platform/afx/AfxFrameworkStrings.h) and ends the exchange through CDataExchange::Fail,
// with the focus back in the control. The DDV_ routines check the value the DDX_ routine
// before them has just moved, and belong right after it.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CDataExchange.h"
#include "platform/afx/CString.h"

class CWnd;

// An edit's (or any control's) text, and the decimal numbers typed in it: blanks around the
// number are allowed, a sign only for the signed types. DWORD is UINT here and unsigned long on
// Windows, so both overloads exist.
AFX_API void DDX_Text(CDataExchange* dx, int id, CString& value);
AFX_API void DDX_Text(CDataExchange* dx, int id, int& value);
AFX_API void DDX_Text(CDataExchange* dx, int id, UINT& value);
AFX_API void DDX_Text(CDataExchange* dx, int id, long& value);
AFX_API void DDX_Text(CDataExchange* dx, int id, unsigned long& value);

// At most `maxChars` characters: checked when saving, and given to the control (as its typing
// limit) when loading.
AFX_API void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
AFX_API void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
AFX_API void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum);

// The index of the checked button of the radio group that starts with control `id` (-1: none).
AFX_API void DDX_Radio(CDataExchange* dx, int id, int& value);
// A check box's state: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
AFX_API void DDX_Check(CDataExchange* dx, int id, int& value);
// A combo box's selected entry (-1: none).
AFX_API void DDX_CBIndex(CDataExchange* dx, int id, int& value);
// A combo box's text. Loading selects the first entry that begins with the value
// (DDX_CBString) or equals it (DDX_CBStringExact), and puts the value into the edit when none
// does.
AFX_API void DDX_CBString(CDataExchange* dx, int id, CString& value);
AFX_API void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
// Subclasses the control with the object the first time, so its messages reach the object.
AFX_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
