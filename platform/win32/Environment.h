// The environment variables of the process, as Windows hands them out. Names and values are
// UTF-16; on this platform the environment holds UTF-8, converted at this edge.
#pragma once

#include "platform/win32/WinTypes.h"

#define ERROR_ENVVAR_NOT_FOUND 203L

// Copies the value of the variable `name` and its terminator into `buffer` of `size` characters
// and returns the characters copied, terminator not counted. When the value does not fit (size
// 0 included), nothing is copied and the characters needed, terminator counted, are returned.
// 0 with last error ERROR_ENVVAR_NOT_FOUND when there is no such variable.
DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size);
