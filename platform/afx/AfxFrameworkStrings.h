// The prompts of the class library's own: the data-exchange routines' messages. A module may
// carry its own text under the same number in its string table (looked up through the resource
// chain first); otherwise the library's text below is used.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CString.h"

#define AFX_IDP_PARSE_INT 0xF110
#define AFX_IDP_PARSE_REAL 0xF111
#define AFX_IDP_PARSE_INT_RANGE 0xF112
#define AFX_IDP_PARSE_REAL_RANGE 0xF113
#define AFX_IDP_PARSE_STRING_SIZE 0xF114
#define AFX_IDP_PARSE_RADIO_BUTTON 0xF115
#define AFX_IDP_PARSE_BYTE 0xF116
#define AFX_IDP_PARSE_UINT 0xF117

// The prompt's text; empty for a number that is not one of the above.
AFX_API CString AfxLoadFrameworkString(UINT id);

// Shows the prompt, with inserts %1 and %2 filled, as a warning box whose help context is its
// number.
AFX_API void AfxShowFrameworkPrompt(UINT id, LPCTSTR insert1 = nullptr, LPCTSTR insert2 = nullptr);
