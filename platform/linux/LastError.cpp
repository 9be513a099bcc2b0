/*
 * Keeps one error code per thread, NO_ERROR until it is set.
 */
#include "platform/win32/LastError.h"

namespace {

thread_local DWORD lastError = NO_ERROR;

}  // namespace

DWORD GetLastError() {
  return lastError;
}

void SetLastError(DWORD errorCode) {
  lastError = errorCode;
}
