// The calling thread's last-error code, as the Windows API keeps it: a platform function that
// fails stores its reason here, and the caller reads it right after the failure. Each thread has
// its own code, so threads never see each other's failures.
#pragma once

#include "platform/win32/WinTypes.h"

#ifndef NO_ERROR
#define NO_ERROR 0L
#endif

// The code the last failing (or code-setting) platform call of this thread stored; 0 initially.
DWORD GetLastError();

// Stores `errorCode` as this thread's last error.
void SetLastError(DWORD errorCode);
