// The client core library's CCSID lookup: whether the client can convert text of a CCSID
// (EBCDIC code pages such as 37, 273, 500 and 1047, UTF-16 1200, 13488 and 1202, UTF-8 1208
// and a few PC code pages), and the value to send for it, which is the CCSID itself.
#pragma once

#include "platform/win32/WinTypes.h"

// Stores the value for a known CCSID in *valueOut and returns 0; returns non-zero, leaving
// *valueOut as it was, for a CCSID the client does not know. reserved is 0.
int CoreLookUpCcsid(DWORD ccsid, DWORD* valueOut, int reserved);
