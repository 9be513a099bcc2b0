// The end of the program when a caller breaks a collection's contract, such as taking the head
// of an empty list or an array element outside the array. The class library raises an
// exception there; these classes let only memory exhaustion escape, so a broken contract stops
// the program at once with a message naming the call instead of touching memory it does not own.
#pragma once

#include "platform/afx/AfxExport.h"

// Writes "sendrel: broken contract: <what>" to standard error and aborts.
[[noreturn]] AFX_API void AfxContractFault(const char* what);
