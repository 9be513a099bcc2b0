// Helpers for null-terminated UTF-16 texts (WCHAR is char16_t, so the C library's wcs*
// functions do not apply). A null pointer reads as the empty text everywhere, and nothing is
// ever written past the capacity a caller states.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/win32/WinTypes.h"

// The number of characters before the terminating null; 0 for a null pointer.
AFX_API SIZE_T WideLength(LPCWSTR text);

// Like WideLength, but looks at no more than maxChars characters, so it is safe on a buffer
// that may lack a terminator.
AFX_API SIZE_T WideLengthBounded(LPCWSTR text, SIZE_T maxChars);

// Copies src into dest, truncated to destChars - 1 characters, and always terminates dest
// when destChars > 0. Returns true when the whole of src fitted.
AFX_API bool WideCopy(LPWSTR dest, SIZE_T destChars, LPCWSTR src);

// Compares two texts by code unit: negative, zero or positive as a sorts before, equal to or
// after b.
AFX_API int WideCompare(LPCWSTR a, LPCWSTR b);
