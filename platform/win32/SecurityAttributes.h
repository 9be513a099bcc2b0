// The security attributes that Windows functions creating an object (a key, a file, a folder)
// accept. On this platform objects are always created for their owner alone, so the
// attributes are accepted and ignored; they exist so that callers keep their Windows form.
#pragma once

#include "platform/win32/WinTypes.h"

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using PSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
