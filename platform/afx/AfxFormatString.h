// The class library's simple insert formatting: "%1" to "%9" in a format text are replaced by
// the inserts given, and nothing else in the text is interpreted ("100%" stays "100%"). A
// placeholder without an insert is kept as written; a null insert is the empty text.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CString.h"

// out = format with %1 replaced by insert1.
AFX_API void AfxFormatString1(CString& out, LPCWSTR format, LPCWSTR insert1);
// out = format with %1 and %2 replaced by insert1 and insert2.
AFX_API void AfxFormatString2(CString& out, LPCWSTR format, LPCWSTR insert1, LPCWSTR insert2);
// out = format with %1..%count replaced by inserts[0..count-1].
AFX_API void AfxFormatStrings(CString& out, LPCWSTR format, const LPCWSTR* inserts, int count);
