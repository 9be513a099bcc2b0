/*
 * Words a registry error from its number alone, through DescribeError.
 */
#include "console/RegistryFailure.h"

#include "platform/extras/ErrorText.h"

std::string RegistryFailureReason(LONG error) {
  return win32::DescribeError(static_cast<DWORD>(error));
}
