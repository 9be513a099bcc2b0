/*
 * Words a registry error, taking the store's own last error text for corruption and I/O failures,
 * and the general description when that text is empty.
 */
#include "console/RegistryFailure.h"

#include "platform/extras/ErrorText.h"
#include "platform/extras/RegistryErrors.h"
#include "platform/win32/Registry.h"

std::string RegistryFailureReason(LONG error) {
  const bool storeFailed = error == ERROR_REGISTRY_CORRUPT || error == ERROR_REGISTRY_IO_FAILED;
  std::string reason = storeFailed ? win32::LastRegistryErrorText() : std::string();
  return reason.empty() ? win32::DescribeError(static_cast<DWORD>(error)) : reason;
}
