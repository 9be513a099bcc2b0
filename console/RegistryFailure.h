// Why a call of the current user's registry failed, in words. On Linux the registry is our own
// store, which knows more than an error number when it failed a call (its file and the cause:
// RegistryFailure.cpp); on Windows the registry's errors are the system's (RegistryFailureWindows.cpp).
#pragma once

#include <string>

#include "platform/win32/WinTypes.h"

// The reason for `error`, which a registry call of this thread has just answered.
std::string RegistryFailureReason(LONG error);
