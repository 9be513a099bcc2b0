/*
 * Keeps one description service in a function-local static, stored by the first successful open
 * and closed by the deleter when the static is destroyed. Once it is stored, the system argument
 * goes unused.
 */
#include "module/pages/CcsidDescriptionService.h"

#include <memory>

namespace {

struct ServiceCloser {
  void operator()(PcCcsidDescriptions* service) const { PcCloseCcsidDescriptions(service); }
};

std::unique_ptr<PcCcsidDescriptions, ServiceCloser>& Service() {
  static std::unique_ptr<PcCcsidDescriptions, ServiceCloser> service;
  return service;
}

// The description buffer: 512 wide characters, given as 1024 bytes.
constexpr DWORD kDescriptionChars = 512;

}  // namespace

PcCcsidDescriptions* OpenedCcsidDescriptions() { return Service().get(); }

PcCcsidDescriptions* CcsidDescriptionsFor(LPCWSTR system, int* returnCode) {
  *returnCode = 0;
  if (Service()) return Service().get();
  PcCcsidDescriptions* opened = PcOpenCcsidDescriptions(system, returnCode);
  // The return code decides, not the pointer: whatever a failed open gave is closed and nothing is
  // stored.
  if (*returnCode != 0) {
    PcCloseCcsidDescriptions(opened);
    return nullptr;
  }
  Service().reset(opened);
  return opened;
}

CString DescribeCcsid(PcCcsidDescriptions* service, DWORD ccsid) {
  WCHAR description[kDescriptionChars] = {};
  DWORD bytes = sizeof(description);
  int returnCode = 0;
  // The answer's code is not needed: an unknown CCSID leaves the buffer empty.
  PcDescribeCcsid(service, ccsid, description, &bytes, &returnCode);
  // Ends the text at index 511 even if the answer filled all 512 characters.
  description[kDescriptionChars - 1] = 0;
  return CString(description);
}
