// The Windows error code that a failure of the operating system beneath the platform stands
// for: the mapping of a POSIX errno to the code a Windows caller expects.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win32 {

// The Windows error code that stands for `posixError` (an errno value); ERROR_GEN_FAILURE for
// one without a closer match.
DWORD ErrorFromErrno(int posixError);

}  // namespace win32
