// What CString needs to know of characters beyond their code units: white space, and upper,
// lower and folded case over whole code points. ICU answers on Linux; the platform's own
// locale functions answer on Windows (CaseMappingWindows.cpp).
#pragma once

#include "platform/extras/TextEdges.h"

namespace afx {

// True for a character of Unicode's White_Space property.
bool IsWhiteSpace(WCHAR ch);

// The text in upper case, in lower case, and case-folded for comparisons that ignore case;
// a mapping may change the text's length in UTF-16.
win32::WideString ToUpperCase(const win32::WideString& text);
win32::WideString ToLowerCase(const win32::WideString& text);
win32::WideString FoldCase(const win32::WideString& text);

}  // namespace afx
